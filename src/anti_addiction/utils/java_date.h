#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/time/clock.h"

/// Converts between calendar times and Unix times, which the server counts in.
namespace com::tarvok::nbaddiction::utils::JavaDate {

inline int64_t GetSystemCurrentTimeMillis() {
    return engine::now().utc_milliseconds;
}

/// The Unix milliseconds of a date and time in the device's time zone.
inline int64_t GetJavaTimeStampMilliSeconds(const engine::CivilTime& local) {
    return local.milliseconds() - int64_t{engine::now().utc_offset_seconds} * 1000;
}

/// The date and time in UTC. A time outside the years 1970 to 9999 stops at the nearer end of them.
inline engine::CivilTime FromUnixTimestamp(int64_t seconds) {
    constexpr int64_t end_of_9999 = 253'402'300'799;
    return engine::CivilTime::from_milliseconds(std::clamp<int64_t>(seconds, 0, end_of_9999) * 1000);
}

}  // namespace com::tarvok::nbaddiction::utils::JavaDate
