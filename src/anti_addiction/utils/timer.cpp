/*
 * Runs timers by comparing a clock with each timer's start time. Register() puts a timer in a
 * queue; the manager's next update() moves it to the running list, updates the running timers and
 * drops those that are done. Pausing shifts the start time forward, while cancelling makes the
 * timer done, so that its later updates do nothing.
 */
#include "anti_addiction/utils/timer.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/time/clock.h"

namespace com::tarvok::nbaddiction::utils {

std::shared_ptr<Timer> Timer::Register(Schedule schedule) {
    auto manager = engine::find_by_type<TimerManager>();
    if (!manager) manager = engine::add_kept_object("TimerManager").add<TimerManager>();
    engine::log::info("Timer: Register timer");
    // Queued rather than run directly, so a timer registered from another timer's call waits for
    // the next update().
    return manager->_timersToAdd.emplace_back(std::make_shared<Timer>(std::move(schedule)));
}

void Timer::CancelAllRegisteredTimers() {
    const auto manager = engine::find_by_type<TimerManager>();
    if (!manager) return;
    // The list is emptied before the timers are cancelled. Callers that still hold one then see
    // isDone().
    for (const auto& timer : std::exchange(manager->_timers, {})) timer->Cancel();
    manager->_timersToAdd.clear();
}

void Timer::PauseAllRegisteredTimers() {
    if (const auto manager = engine::find_by_type<TimerManager>()) {
        for (const auto& timer : manager->_timers) timer->Pause();
    }
}

void Timer::ResumeAllRegisteredTimers() {
    if (const auto manager = engine::find_by_type<TimerManager>()) {
        for (const auto& timer : manager->_timers) timer->Resume();
    }
}

// The schedule is initialised first because the other members read it. Whether an owner was given
// has to be noted now: later, a destroyed owner looks the same as none.
Timer::Timer(Schedule schedule)
    : _schedule(std::move(schedule)),
      _hasAutoDestroyOwner(_schedule.autoDestroyOwner),
      _startTime(worldTime()),
      _lastUpdateTime(_startTime),
      cur_interval(_schedule.interval) {}

double Timer::worldTime() const {
    return _schedule.usesRealTime ? engine::uptime() : engine::game_time();
}

void Timer::Cancel() {
    if (isDone()) return;
    // Read before the pause is cleared, since GetTimeElapsed() relies on it: a timer paused at 3
    // seconds and then cancelled keeps 3.
    _timeElapsedBeforeCancel = GetTimeElapsed();
    _timeElapsedBeforePause.reset();
}

// A second call while paused keeps the first value.
void Timer::Pause() {
    if (!_timeElapsedBeforePause && !isDone()) _timeElapsedBeforePause = GetTimeElapsed();
}

void Timer::Resume() {
    if (!isDone()) _timeElapsedBeforePause.reset();
}

bool Timer::isDone() const {
    return isCompleted || _timeElapsedBeforeCancel || (_hasAutoDestroyOwner && !_schedule.autoDestroyOwner);
}

float Timer::GetTimeElapsed() const {
    const auto running = static_cast<float>(worldTime() - _startTime);
    if (isCompleted || running >= _schedule.duration) return _schedule.duration;
    return _timeElapsedBeforeCancel.value_or(_timeElapsedBeforePause.value_or(running));
}

void Timer::Update() {
    if (isDone()) return;
    const double now = worldTime();
    const double step = now - std::exchange(_lastUpdateTime, now);
    if (_timeElapsedBeforePause) {
        // Moves the start along with the clock, so paused time does not count. A timer of 5
        // seconds started at 10 and paused for 2 gets a start of 12 and ends at 17, not 15.
        _startTime += step;
        return;
    }
    // With an interval of 0 this calls on each update that is not paused; otherwise the first call
    // comes only after one interval has run down.
    if (_schedule.onUpdate && cur_interval <= 0) {
        cur_interval = _schedule.interval;
        _schedule.onUpdate(GetTimeElapsed());
    }
    if (now >= _startTime + _schedule.duration) {
        if (_schedule.onComplete) _schedule.onComplete();
        // Set after the call, so onComplete still finds the timer not done, and may cancel a
        // looped one to end it.
        isCompleted = !_schedule.isLooped;
        // The next round counts from now, not from the due time: due at 15 but seen at 15.2, a
        // 5-second loop is next due at 20.2.
        if (_schedule.isLooped) _startTime = now;
    }
    cur_interval -= engine::real_delta_time();
}

void TimerManager::update() {
    for (auto& timer : std::exchange(_timersToAdd, {})) _timers.push_back(std::move(timer));
    // A copy, because a timer's call may cancel them all.
    for (const auto& timer : std::vector(_timers)) timer->Update();
    std::erase_if(_timers, [](const auto& timer) { return timer->isDone(); });
}

void TimerManager::on_scene_unloaded() {
    for (const auto& timer : _timers) {
        // The outer test passes over timers that were never bound; the inner one finds bound
        // objects that are gone. The next update() removes the cancelled timers.
        if (timer->bindedSceneObject && !*timer->bindedSceneObject) timer->Cancel();
    }
}

}  // namespace com::tarvok::nbaddiction::utils
