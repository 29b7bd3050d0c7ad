/*
 * Changes values over time. `progress` makes a shared state and lists it for the run;
 * `advance_tweens` adds the frame's time to its elapsed time and calls `seek`, which turns that
 * time into a pass and an eased progress and hands it to `apply`. The other makers build on
 * `progress` by supplying what to read and write. A sequence is itself such a tween, whose `apply`
 * seeks its steps, so these leave the common list.
 */
#include "engine/time/tween.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/draw/text.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"

namespace engine {

struct detail::TweenState {
    Ref<Tracked> owner;
    double duration = 0;
    std::function<void(float)> apply;
    std::function<void()> on_update;
    std::function<void()> on_complete;
    Ease ease = Ease::linear;
    double delay = 0;
    int passes = 1;
    Loop loop = Loop::restart;
    bool real_time = false;
    bool in_sequence = false;

    uint64_t first_frame = 0;
    double elapsed = 0;
    int pass = 0;
    bool over = false;

    bool running() const { return !over && owner; }
    // `forever` is -1 and counts as one pass here, which keeps the length finite for `complete`
    // and for sequences.
    double length() const { return delay + duration * std::max(passes, 1); }

    void show(int of_pass, double t) const {
        const bool backwards = loop == Loop::yoyo && of_pass % 2 == 1;
        if (apply) apply(eased(ease, static_cast<float>(backwards ? 1 - t : t)));
    }

    // Takes the time since the tween's start, delay included. With delay 1, duration 2 and 3
    // passes the length is 7; time 3.5 gives 1.25 passes played, so pass 1 at 0.25, which a yoyo
    // shows as 0.75. Before the delay is over nothing is applied, so the starting value is not
    // read yet.
    void seek(double time) {
        if (!running() || time + clock_tolerance < delay) return;
        const bool finished = passes != forever && time + clock_tolerance >= length();
        const double played = duration > 0 ? std::max(0.0, time - delay) / duration : 0;
        const int now_in = finished ? passes - 1 : static_cast<int>(played);
        // A frame rarely lands on the end of a pass, so the pass being left is first shown at its
        // end. Passes skipped whole within one long step are not shown.
        if (now_in != pass) show(std::exchange(pass, now_in), 1);
        // Set before the callbacks, so that they find the tween no longer running when it has
        // finished. A kill made during the call above is kept.
        over = over || finished;
        show(pass, finished ? 1 : played - pass);
        if (on_update) on_update();
        if (finished && on_complete) on_complete();
    }
};

namespace {

using detail::TweenState;

struct Tweens {
    std::vector<std::shared_ptr<TweenState>> all;
};

/// A tween of one value, which is read when the tween begins.
template <class Value, class Read, class Write>
Tween towards(Tracked& owner, Value to, float seconds, Read read, Write write) {
    // The lambda keeps `from` after its first call, so later passes start from the same value,
    // even if something else has changed it since.
    return tween::progress(owner, seconds, [=, from = std::optional<Value>()](float t) mutable {
        if (!from) from = read();
        write(mix(*from, to, t));
    });
}

template <class Value>
Tween towards(Tracked& owner, Value& field, Value to, float seconds) {
    // The field is held by reference, so it must live as long as the owner, whose end stops the
    // tween.
    return towards(
        owner, to, seconds, [&field] { return field; }, [&field](Value value) { field = value; });
}

}  // namespace

float eased(Ease ease, float t) {
    constexpr float overshoot = 1.70158F;
    const float left = 1 - t;
    switch (ease) {
        case Ease::linear: break;
        case Ease::out_quad: return 1 - left * left;
        case Ease::in_out_sine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        // At t = 0 the bracket is -1, giving 0; at t = 0.5 the result is about 1.088, past the
        // target; at t = 1 it is exactly 1.
        case Ease::out_back: return 1 + left * left * (overshoot - (overshoot + 1) * left);
        // The inner progress rises to 1 at half time and falls back: t = 0.25 gives 0.5 and so
        // 0.75, t = 0.5 gives 1, and t = 1 gives 0.
        case Ease::out_flash: return eased(Ease::out_quad, 1 - std::abs(2 * t - 1));
    }
    return t;
}

void detail::advance_tweens() {
    auto& tweens = per_run<Tweens>().all;
    // Callbacks may make tweens and so grow the list: indices survive that, and the fixed count
    // leaves the newcomers for a later frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.in_sequence || frame_number() < tween.first_frame) continue;
        const float step = tween.real_time ? real_delta_time() : delta_time();
        // While the step is zero, as for game time that stands still, neither `apply` nor
        // `on_update` is called.
        if (step > 0) guarded([&] { tween.seek(tween.elapsed += step); });
    }
    // Removal waits until after the loop, so the references and indices above hold. A sequence's
    // steps live on in the handles that it copied.
    std::erase_if(tweens, [](const auto& tween) { return !tween->running() || tween->in_sequence; });
}

Tween Tween::ease(Ease how) const {
    if (_state) _state->ease = how;
    return *this;
}

Tween Tween::delay(float seconds) const {
    if (_state) _state->delay = seconds;
    return *this;
}

Tween Tween::loops(int count, Loop how) const {
    if (_state) {
        _state->passes = count;
        _state->loop = how;
    }
    return *this;
}

Tween Tween::real_time() const {
    if (_state) _state->real_time = true;
    return *this;
}

Tween Tween::on_update(std::function<void()> call) const {
    if (_state) _state->on_update = std::move(call);
    return *this;
}

Tween Tween::on_complete(std::function<void()> call) const {
    if (_state) _state->on_complete = std::move(call);
    return *this;
}

bool Tween::running() const {
    return _state && _state->running();
}

void Tween::kill() const {
    if (_state) _state->over = true;
}

void Tween::complete() const {
    if (!running()) return;
    const auto state = _state;  // The completion may replace this very handle.
    // An endless tween has no end to seek, so it is cut down to one pass and stops at that pass's
    // end value.
    if (state->passes == forever) state->passes = 1;
    state->seek(state->length());
}

void Tween::await_suspend(Routine::Handle routine) const {
    // The scheduler asks once a frame, so a tween that was killed or lost its owner also frees the
    // routine. The copied handle keeps the state alive meanwhile.
    Routine::suspend(routine, {Wait::Kind::real_time, 0, [self = *this] { return !self.running(); }});
}

namespace tween {

Tween progress(Ref<Tracked> owner, float seconds, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->owner = std::move(owner);
    state->duration = std::max(seconds, 0.0F);
    state->apply = std::move(apply);
    state->first_frame = frame_number() + 1;
    return Tween(per_run<Tweens>().all.emplace_back(std::move(state)));
}

// Without `apply` only time passes, which makes a gap between the steps of a sequence.
Tween pause(Ref<Tracked> owner, float seconds) {
    return progress(std::move(owner), seconds, nullptr);
}

Tween count(Ref<Tracked> owner, int from, int to, float seconds, std::function<void(int)> show) {
    return progress(std::move(owner), seconds, [=, show = std::move(show)](float t) {
        // The difference is taken in double, as two distant ints could overflow. From 10 to 20 at
        // t = 0.25 gives 12.5, which rounds to 13.
        show(static_cast<int>(std::llround(from + (static_cast<double>(to) - from) * t)));
    });
}

// Needs steps that hold a state, with their delays and loops already set: the total length is
// summed here once, and a later change to a step does not alter it.
Tween sequence(Ref<Tracked> owner, const std::vector<Tween>& steps) {
    double length = 0;
    for (const Tween& step : steps) {
        step.state()->in_sequence = true;
        length += step.state()->length();
    }
    return progress(std::move(owner), static_cast<float>(length),
                    [steps, length, last = 0.0F](float t) mutable {
                        // Progress that falls means a new pass, so the steps that are over are
                        // made ready to play again.
                        const bool began_again = t < std::exchange(last, t);
                        double time = t * length;
                        for (const Tween& step : steps) {
                            TweenState& state = *step.state();
                            if (began_again) {
                                state.over = false;
                                state.pass = 0;
                            }
                            // Each step gets the time left after those before it. With steps of 1
                            // and 2 seconds, t = 0.5 is 1.5 seconds: the first step finishes and
                            // the second is sought at 0.5. A step whose turn has not come gets a
                            // negative time, which `seek` ignores.
                            state.seek(time);
                            time -= state.length();
                        }
                    });
}

Tween move(Object& object, Vec2 to, float seconds) {
    return towards(object, object.position, to, seconds);
}

// Writes x alone, so it can run beside a `move_y` of the same object.
Tween move_x(Object& object, float to, float seconds) {
    return towards(object, object.position.x, to, seconds);
}

Tween move_y(Object& object, float to, float seconds) {
    return towards(object, object.position.y, to, seconds);
}

Tween move_world(Object& object, Vec2 to, float seconds) {
    return towards(
        object, to, seconds, [&object] { return object.world_position(); },
        [&object](Vec2 point) { object.set_world_position(point); });
}

Tween move_world_y(Object& object, float to, float seconds) {
    return towards(
        object, to, seconds, [&object] { return object.world_position().y; },
        [&object](float y) {
            // x is read anew at each call, so the object may move sideways by other means
            // meanwhile.
            object.set_world_position({object.world_position().x, y});
        });
}

Tween scale(Object& object, Vec2 to, float seconds) {
    return towards(object, object.scale, to, seconds);
}

Tween scale(Object& object, float to, float seconds) {
    return scale(object, {to, to}, seconds);
}

Tween rotate(Object& object, float to, float seconds) {
    return towards(object, object.angle, to, seconds);
}

Tween color(Graphic& graphic, Color to, float seconds) {
    return towards(graphic, graphic.color, to, seconds);
}

// Writes alpha alone, whereas `color` writes the whole colour, alpha included; run together, both
// set alpha.
Tween fade(Graphic& graphic, float alpha, float seconds) {
    return towards(graphic, graphic.color.a, alpha, seconds);
}

Tween fade(Group& group, float alpha, float seconds) {
    return towards(group, group.alpha, alpha, seconds);
}

// The text changes at once, not when the tween begins, even as a step of a sequence. It must be
// set before the letters are counted.
Tween type(Text& text, std::string line, float seconds) {
    text.set_text(std::move(line));
    text.reveal(0);
    return count(text, 0, text.letter_count(), seconds, [&text](int letters) { text.reveal(letters); });
}

}  // namespace tween

}  // namespace engine
