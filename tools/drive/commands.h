#pragma once

#include <string>

#include "platform/headless/driver.h"

namespace drive {

/// Carries out one line, and answers with one line of JSON. A bad line changes nothing.
std::string answer(const std::string& line, platform::Driver& driver, engine::Run& run);

}  // namespace drive
