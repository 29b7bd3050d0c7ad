/*
 * Turns local time into the ticks of the save record and works out from them how much of a rest is
 * left.
 */
#include "fishing/departure/rest_clock.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/data/game_data.h"

namespace fishing {
namespace {

constexpr int64_t ticks_per_millisecond = 10'000;
constexpr int64_t ticks_per_second = 1000 * ticks_per_millisecond;
constexpr int64_t ticks_at_1970 = 621'355'968'000'000'000;

}  // namespace

int64_t ticks_of(engine::Moment moment) {
    return ticks_at_1970 + moment.local_milliseconds() * ticks_per_millisecond;
}

std::optional<int64_t> rest_left(int64_t began, int64_t now) {
    const int64_t max = foundation::Game_Data::Serect_Time_Max;
    const int64_t left = max - (now - began) / ticks_per_second;
    // Exactly 0 seconds left still counts as resting; only below that is it over. A start ahead of
    // `now` makes `left` exceed the maximum, hence the cap.
    if (began == 0 || left < 0) return std::nullopt;
    return std::min(left, max);
}

std::string clock_text(int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace fishing
