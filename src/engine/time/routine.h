#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;

/// What a routine waits for. Every wait lasts at least until the next frame, except `end_of_frame`.
struct Wait {
    enum class Kind { game_time, real_time, end_of_frame };
    Kind kind = Kind::game_time;
    double until = 0;
    std::function<bool()> condition{};
};

/// A sequence that reads from top to bottom: a coroutine that may `co_await` a wait, a tween, a request or
/// another routine. Write it as a member function and take parameters by value; a lambda's captures would be
/// gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type* outermost = this;
        std::coroutine_handle<> caller;
        std::exception_ptr error;
        // Of the outermost routine only:
        std::coroutine_handle<> suspended;
        Wait wait;

        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller ? self.promise().caller : std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        _handle.promise().caller = caller;
        _handle.promise().outermost = caller.promise().outermost;
        return _handle;
    }
    void await_resume() const {
        if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

    /// For awaitable things: puts the routine to sleep until the wait is over.
    static void suspend(Handle routine, Wait wait) {
        routine.promise().outermost->suspended = routine;
        routine.promise().outermost->wait = std::move(wait);
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

struct [[nodiscard]] Waiting : std::suspend_always {
    explicit Waiting(Wait what) : wait(std::move(what)) {}
    void await_suspend(Routine::Handle routine) { Routine::suspend(routine, std::move(wait)); }
    Wait wait;
};

Waiting seconds(float game_seconds);
Waiting real_seconds(float seconds);
Waiting next_frame();
Waiting end_of_frame();
/// Asks once a frame, from the next frame on.
Waiting until(std::function<bool()> condition);

namespace detail {
struct Task;
}

/// Lets the starter of a routine end it early.
class RoutineHandle {
public:
    RoutineHandle() = default;
    void stop() const;
    bool running() const;

private:
    friend class RoutineScheduler;
    std::weak_ptr<detail::Task> _task;
};

class RoutineScheduler {
public:
    RoutineHandle start(Component& owner, Routine routine);
    void resume_due();
    void resume_at_end_of_frame();
    static bool alive(const detail::Task& task);

private:
    static void resume(detail::Task& task);
    void resume_waiting(bool at_end_of_frame);

    std::vector<std::shared_ptr<detail::Task>> _tasks;
};

RoutineScheduler& routines();

}  // namespace engine
