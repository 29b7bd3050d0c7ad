/*
 * Keeps the game's clocks and converts between milliseconds since 1970 and calendar fields.
 * `advance_clocks` moves the per-run clocks on by one frame, and the readers give the same values
 * until it is called again. `uptime` and `now` ask the platform instead and are neither capped nor
 * scaled here.
 */
#include "engine/time/clock.h"

#include <chrono>

#include "engine/core/per_run.h"
#include "engine/services/platform.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr double longest_frame = 0.1;

struct Clocks {
    double game = 0;
    double real = 0;
    float game_step = 0;
    float real_step = 0;
    float scale = 1;
    uint64_t frame = 0;
};

chrono::year_month_day date_of(const CivilTime& time) {
    return chrono::year(time.year) / time.month / time.day;
}

}  // namespace

double game_time() {
    return per_run<Clocks>().game;
}

double real_time() {
    return per_run<Clocks>().real;
}

float delta_time() {
    return per_run<Clocks>().game_step;
}

float real_delta_time() {
    return per_run<Clocks>().real_step;
}

uint64_t frame_number() {
    return per_run<Clocks>().frame;
}

float time_scale() {
    return per_run<Clocks>().scale;
}

void set_time_scale(float scale) {
    per_run<Clocks>().scale = scale;
}

double uptime() {
    return platform().uptime();
}

Moment now() {
    return platform().now();
}

void detail::advance_clocks(double seconds) {
    auto& clocks = per_run<Clocks>();
    // A long stall counts as one short frame, and a negative step as none. With 0.5 seconds and a
    // scale of 2, real time gains 0.1 and game time 0.2.
    const double step = std::clamp(seconds, 0.0, longest_frame);
    clocks.real += step;
    clocks.game += step * clocks.scale;
    clocks.real_step = static_cast<float>(step);
    clocks.game_step = clocks.real_step * clocks.scale;
    ++clocks.frame;
}

CivilTime CivilTime::from_milliseconds(int64_t since_1970) {
    const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(since_1970)};
    // Rounds down, not towards zero, so moments before 1970 work: -1 becomes 23:59:59.999 on 31
    // December 1969.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    // The last field is the weekday, counted from 0 for Sunday.
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count()),
            static_cast<int>(chrono::weekday(midnight).c_encoding())};
}

int64_t CivilTime::milliseconds() const {
    // The weekday plays no part. 2 January 1970, 00:00:01.005 is day 1, which gives 86401 seconds
    // and so 86401005.
    const int64_t days = chrono::sys_days(date_of(*this)).time_since_epoch().count();
    return (((days * 24 + hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
}

bool CivilTime::valid() const {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // The ranges come first because chrono keeps months and days in small types that cannot hold
    // every `int`. `ok` then refuses days that the month lacks, such as 31 April.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && date_of(*this).ok() &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59) &&
           within(millisecond, 0, 999);
}

}  // namespace engine
