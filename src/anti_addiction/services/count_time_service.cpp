/*
 * Counts down a minor's remaining time and denies play when it runs out. start works out the time
 * left from the server's clock, after which a repeating timer measures progress by the device's
 * clock, warns at ten minutes and at one, and finally calls deny. All state sits in one CountDown
 * per run; stop resets it, while onPause and onResume only take the timer away and set it up
 * again.
 */
#include "anti_addiction/services/count_time_service.h"

#include <cmath>

#include <fmt/format.h>

#include "anti_addiction/anti_addiction_platform.h"
#include "anti_addiction/utils/java_date.h"
#include "anti_addiction/utils/timer.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace com::tarvok::nbaddiction::services {
namespace {

namespace JavaDate = utils::JavaDate;

constexpr int childStartHour = 20;
constexpr int childPlayHours = 1;
constexpr int64_t minute = 60'000;

enum class e_TimerStatus { Stop, Start, Paused };

/// One count-down. Times are milliseconds.
struct CountDown {
    std::shared_ptr<utils::Timer> timer;
    e_TimerStatus timerStatus = e_TimerStatus::Stop;
    int64_t timeLeftMilliseconds = 0;  ///< When it started.
    int64_t timeTicks = 0;             ///< Played since then.
    int64_t lastTicks = 0;             ///< The device's clock at the last accounting.
    bool countPop10m = false;          ///< That warning has been given.
    bool countPop1m = false;

    // Reaches zero or below when time is up; tick treats both alike.
    int64_t remaining() const { return timeLeftMilliseconds - timeTicks; }
    // Rounds to the nearest second: 59,600 ms give 60, and 400 ms give 0.
    int secondsLeft() const { return static_cast<int>(std::lrint(static_cast<double>(remaining()) / 1000)); }

    void account() {
        const int64_t now = JavaDate::GetSystemCurrentTimeMillis();
        // Adds the clock's advance since the last call and moves the mark to now. With lastTicks
        // at 5,000 and now at 6,200 it adds 1,200, so a late tick loses no time.
        timeTicks += now - std::exchange(lastTicks, now);
    }

    void startTimer();
    void tick();
    void endTimer() {
        // The member is emptied before Cancel runs, so calling this again is harmless.
        if (timer) std::exchange(timer, nullptr)->Cancel();
    }
};

/// The hour is that of the server's day in UTC, on the device's local clock.
int64_t time_left_at(int64_t srvTime) {
    const engine::CivilTime server = JavaDate::FromUnixTimestamp(srvTime);
    const auto at_hour = [&](int hour) {
        return JavaDate::GetJavaTimeStampMilliSeconds({server.year, server.month, server.day, hour});
    };
    const int64_t now = server.milliseconds();
    const int64_t end = at_hour(childStartHour + childPlayHours);
    // Outside the hour the result is 0, which start takes as a denial. The extra millisecond keeps
    // the very last moment inside: at the end itself 1 is left, and two minutes earlier 120,001.
    return now < at_hour(childStartHour) || now > end ? 0 : end - now + 1;
}

void deny() {
    AntiAddictionPlatform::updateCountDownTips(0);
    AntiAddictionPlatform::showDenyPopup();
    CountTimeService::stop();
}

void CountDown::startTimer() {
    // Warnings start afresh after a resume as well, so the one that applies is given again.
    countPop10m = countPop1m = false;
    if (!timer) {
        timer = utils::Timer::Register({.duration = 7200,
                                        .onUpdate = [this](float /*elapsed*/) { tick(); },
                                        .interval = 1,
                                        .isLooped = true,
                                        .usesRealTime = true});
    }
    timerStatus = e_TimerStatus::Start;
    AntiAddictionPlatform::showCountTimePop(secondsLeft());
    account();
}

void CountDown::tick() {
    // Must return at once: deny ends in stop, which cancels this timer and resets the very object
    // that tick runs on.
    if (remaining() <= 0) return deny();
    if (remaining() <= 10 * minute) {
        // Picks the flag by range: 90,000 ms left uses countPop10m, 60,000 uses countPop1m. Each
        // range therefore warns once, while the label below is updated on every tick.
        bool& warned = remaining() <= minute ? countPop1m : countPop10m;
        if (!std::exchange(warned, true)) {
            engine::log::info(fmt::format("CountTimeService : 还剩 {}秒", secondsLeft()));
            AntiAddictionPlatform::showCountTimePop(secondsLeft());
        }
        AntiAddictionPlatform::updateCountDownTips(secondsLeft());
    }
    account();
}

}  // namespace

void CountTimeService::start(int64_t srvTime) {
    auto& count = engine::per_run<CountDown>();
    count.timeLeftMilliseconds = time_left_at(srvTime);
    if (count.timeLeftMilliseconds < 1) return deny();
    count.timeTicks = 0;
    // Has to be set before startTimer, whose account() would otherwise count the time since an old
    // mark as played.
    count.lastTicks = JavaDate::GetSystemCurrentTimeMillis();
    count.startTimer();
}

void CountTimeService::stop() {
    auto& count = engine::per_run<CountDown>();
    // The timer is cancelled before the reset, which would only let go of the pointer.
    count.endTimer();
    count = {};
}

void CountTimeService::onPause() {
    auto& count = engine::per_run<CountDown>();
    if (count.timerStatus != e_TimerStatus::Start) return;
    count.account();
    count.timerStatus = e_TimerStatus::Paused;
    count.endTimer();
}

void CountTimeService::onResume() {
    auto& count = engine::per_run<CountDown>();
    if (count.timerStatus != e_TimerStatus::Paused) return;
    // The mark still dates from the pause, so time in the background counts as played: away from
    // 20:10 to 20:25 costs 15 minutes. If that uses up the rest, the next tick denies.
    count.account();
    count.startTimer();
}

}  // namespace com::tarvok::nbaddiction::services
