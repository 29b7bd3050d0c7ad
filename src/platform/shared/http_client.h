#pragma once

#include <memory>

#include "engine/services/platform.h"

namespace platform {

/// Begins a request over http or https, with certificates verified and the reply's size capped. Only a GET
/// follows redirects, so that a form never goes anywhere but where it was sent.
std::unique_ptr<engine::Transfer> begin_transfer(const engine::HttpRequest& request);

}  // namespace platform
