/*
 * Runs coroutines that belong to components, resuming those whose wait is over. `start` runs a
 * routine at once up to its first wait; from then on `resume_due` takes up clock and condition
 * waits, and `resume_at_end_of_frame` takes up the rest and then drops the tasks that are over.
 * The scheduler's list owns the tasks, while a handle holds its task weakly and so does not keep a
 * routine going.
 */
#include "engine/time/routine.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/time/clock.h"

namespace engine {

struct detail::Task {
    Routine routine;
    Ref<Component> owner;
    unsigned epoch = 0;
    uint64_t last_frame = 0;
    bool stopped = false;
};

Waiting seconds(float game_seconds) {
    return Waiting({Wait::Kind::game_time, game_time() + game_seconds});
}

Waiting real_seconds(float seconds) {
    return Waiting({Wait::Kind::real_time, real_time() + seconds});
}

// The time asked for is already reached; what holds the routine back is the frame check in
// `resume_waiting`.
Waiting next_frame() {
    return real_seconds(0);
}

Waiting end_of_frame() {
    return Waiting({Wait::Kind::end_of_frame});
}

Waiting until(std::function<bool()> condition) {
    return Waiting({Wait::Kind::real_time, 0, std::move(condition)});
}

void RoutineHandle::stop() const {
    if (const auto task = _task.lock()) task->stopped = true;
}

bool RoutineHandle::running() const {
    const auto task = _task.lock();
    return task && RoutineScheduler::alive(*task);
}

RoutineScheduler& routines() {
    return per_run<RoutineScheduler>();
}

bool RoutineScheduler::alive(const detail::Task& task) {
    return !task.stopped && task.owner && !task.owner->_removed && task.owner->_routine_epoch == task.epoch;
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    RoutineHandle handle;
    // With an inactive owner the handle stays empty and the routine is destroyed without having
    // run.
    if (!owner.object().active()) return handle;
    routine._handle.promise().suspended = routine._handle;
    const auto task = std::make_shared<detail::Task>(std::move(routine), owner, owner._routine_epoch);
    _tasks.push_back(task);
    handle._task = task;
    guarded([&] { resume(*task); });
    return handle;
}

void RoutineScheduler::resume(detail::Task& task) {
    const Routine::Handle handle = task.routine._handle;
    task.last_frame = frame_number();
    handle.promise().suspended.resume();
    if (!handle.done()) return;
    task.stopped = true;
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void RoutineScheduler::resume_waiting(bool at_end_of_frame) {
    // The count is taken first, so a routine started from within this loop waits for a later call.
    // Indices stay good when that start makes the list grow.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        detail::Task& task = *_tasks[i];
        const Wait& wait = task.routine._handle.promise().wait;
        if (!alive(task) || (wait.kind == Wait::Kind::end_of_frame) != at_end_of_frame) continue;
        const double clock = wait.kind == Wait::Kind::game_time ? game_time() : real_time();
        // `seconds(0.5)` asked at 10.0 waits until 10.5, and the tolerance makes it due at
        // 10.499995.
        const bool due = task.last_frame != frame_number() && clock + detail::clock_tolerance >= wait.until;
        // End-of-frame waits pass without being due, so one begun in this frame also ends in it.
        if (!due && !at_end_of_frame) continue;
        guarded([&] {
            if (!wait.condition || wait.condition()) resume(task);
        });
    }
}

void RoutineScheduler::resume_due() {
    resume_waiting(false);
}

void RoutineScheduler::resume_at_end_of_frame() {
    resume_waiting(true);
    std::erase_if(_tasks, [](const auto& task) { return !alive(*task); });
}

}  // namespace engine
