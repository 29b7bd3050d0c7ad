#pragma once

#include <memory>
#include <string>

#include "engine/services/platform.h"

namespace platform {

/// Begins a request over https, with the server's certificate verified and the reply's size capped. Only a
/// GET follows redirects, and only to https, so that a form never goes anywhere but where it was sent.
/// `trusted_roots`, in PEM, takes the place of the system's certificate authorities when it is not empty.
std::unique_ptr<engine::Transfer> begin_transfer(const engine::HttpRequest& request,
                                                 const std::string& trusted_roots = "");

}  // namespace platform
