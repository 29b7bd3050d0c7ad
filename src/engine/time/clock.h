#pragma once

#include <cstdint>

namespace engine {

/// Game time follows the time scale; real time does not. Both are seconds of frames that have run, and a long
/// stall counts as one short frame.
double game_time();
double real_time();
float delta_time();
float real_delta_time();
uint64_t frame_number();

float time_scale();
void set_time_scale(float scale);

/// Seconds since the start by the device's own clock, which runs on through stalls and in the background.
double uptime();

/// A date and a time of day, as a calendar and a clock show them.
struct CivilTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int weekday = 4;  ///< 0 is Sunday.

    static CivilTime from_milliseconds(int64_t since_1970);
    int64_t milliseconds() const;
    /// The day exists and the time lies within it.
    bool valid() const;
};

/// A moment, with the time zone of the device.
struct Moment {
    int64_t utc_milliseconds = 0;  ///< Since 1970.
    int utc_offset_seconds = 0;

    int64_t local_milliseconds() const { return utc_milliseconds + int64_t{utc_offset_seconds} * 1000; }
    CivilTime local() const { return CivilTime::from_milliseconds(local_milliseconds()); }
};

Moment now();

namespace detail {
void advance_clocks(double seconds);
/// Sums of frame times are not exact, so a wait counts as over this close to its end.
inline constexpr double clock_tolerance = 1e-5;
}  // namespace detail

}  // namespace engine
