#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/clock.h"

/// The target-fish service's rest, by the device's local time.
namespace fishing {

/// Local time as the save record keeps it: in ticks of 100 ns since the year 1.
int64_t ticks_of(engine::Moment moment);

/// The whole seconds that are left of a rest, down to 0 and never more than the whole rest; nothing once it
/// is over, or if `began` is 0.
std::optional<int64_t> rest_left(int64_t began, int64_t now);

/// "05:59:59"
std::string clock_text(int64_t seconds);

}  // namespace fishing
