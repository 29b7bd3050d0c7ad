#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {

class Graphic;
class Group;
class Object;
class Text;

enum class Ease {
    linear,
    out_quad,  ///< The house easing, wherever a movement should simply slow down.
    in_out_sine,
    out_back,   ///< Overshoots a little.
    out_flash,  ///< To the target and back again, fast at first: ends where it began.
};

float eased(Ease ease, float t);

enum class Loop { restart, yoyo };
inline constexpr int forever = -1;

namespace detail {
struct TweenState;
void advance_tweens();
}  // namespace detail

/// A handle to a change over time: linear and on game time unless told otherwise. It begins in the next
/// frame, takes its starting value when its delay is over, and ends with its owner. A handle to a tween that
/// is over does nothing. A routine may `co_await` it.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    Tween ease(Ease how) const;
    Tween delay(float seconds) const;
    /// `count` is the number of passes in all, or `forever`.
    Tween loops(int count, Loop how = Loop::restart) const;
    Tween real_time() const;
    Tween on_update(std::function<void()> call) const;
    Tween on_complete(std::function<void()> call) const;

    bool running() const;
    /// Stops where it stands, without its completion.
    void kill() const;
    /// Jumps to its end and runs its completion now.
    void complete() const;

    bool await_ready() const { return !running(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

    const std::shared_ptr<detail::TweenState>& state() const { return _state; }

private:
    std::shared_ptr<detail::TweenState> _state;
};

namespace tween {

/// Calls `apply` with the eased progress, from 0 to 1.
Tween progress(Ref<Tracked> owner, float seconds, std::function<void(float)> apply);
Tween pause(Ref<Tracked> owner, float seconds);
Tween count(Ref<Tracked> owner, int from, int to, float seconds, std::function<void(int)> show);

/// Takes over tweens that were just made, and plays them one after another on its own clock.
Tween sequence(Ref<Tracked> owner, const std::vector<Tween>& steps);

// These belong to what they change. Positions are local unless the name says otherwise.

Tween move(Object& object, Vec2 to, float seconds);
Tween move_x(Object& object, float to, float seconds);
Tween move_y(Object& object, float to, float seconds);
Tween move_world(Object& object, Vec2 to, float seconds);
Tween move_world_y(Object& object, float to, float seconds);
Tween scale(Object& object, Vec2 to, float seconds);
Tween scale(Object& object, float to, float seconds);
Tween rotate(Object& object, float to, float seconds);
Tween color(Graphic& graphic, Color to, float seconds);
Tween fade(Graphic& graphic, float alpha, float seconds);
Tween fade(Group& group, float alpha, float seconds);

/// Sets the text and reveals it code point by code point; the lines are broken as they will finally stand.
Tween type(Text& text, std::string line, float seconds);

}  // namespace tween

}  // namespace engine
