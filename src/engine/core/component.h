#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace engine {

class Object;

/// What a message carries: nothing, an integer or a text.
using Argument = std::variant<std::monostate, int, std::string>;

/// Behaviour on an object. Made by `Object::add`; `object()` is valid from the constructor on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *_object; }

    /// What drawing a frame looks for in every component, so that it need not cast each.
    enum class Role : uint8_t { other, graphic, colour_filter, layer_shaper };
    Role role() const { return _role; }

    /// Removes this component alone, at the end of the frame.
    void remove();
    bool removed() const { return _removed; }

    /// Runs a routine up to its first wait. It ends when this component's object is hidden or destroyed, and
    /// is not begun on a hidden one.
    RoutineHandle start_routine(Routine routine);
    void stop_routines() { ++_routine_epoch; }

    /// Delayed calls, on game time and on real time. They end with this component, but outlast being hidden.
    Tween after(float seconds, std::function<void()> call);
    Tween after_real(float seconds, std::function<void()> call);

    /// Sends one of this component's own messages to it later, on game time.
    Tween invoke(Message message, float seconds);
    /// Gives one of its messages to this component alone, now, where `Object::send` gives it to every
    /// component of the object. Like that, it passes over a removed component, and not declaring it is no
    /// error.
    void deliver(Message message, const Argument& argument = {}) {
        if (!_removed) receive(message.name(), argument);
    }

protected:
    Component();
    explicit Component(Role role) : Component() { _role = role; }

    /// When the object first becomes active. Wiring is set, but other components may not be created yet.
    virtual void created() {}
    /// Before the first frame in which the object is active, after every `created` of the scene.
    virtual void start() {}
    /// In each frame while the object is active. One that is not given is called once, and then no more.
    virtual void update() { _updates = false; }
    virtual void late_update() { _late_updates = false; }
    /// Each time the object becomes active (the first time just after `created`), and stops being so.
    virtual void shown() {}
    virtual void hidden() {}
    /// Just before a component that was created goes; its neighbours still exist.
    virtual void destroyed() {}

    /// The application's notices, which reach active components only.
    virtual void on_pause(bool /*paused*/) {}
    virtual void on_focus(bool /*focused*/) {}
    virtual void on_quit() {}
    virtual void on_scene_unloaded() {}
    virtual void on_scene_loaded() {}

    /// Declares a message, usually in the constructor: `on(answer, &Result::Ad_Move_End)`. The handler is a
    /// member function or a lambda that takes nothing, an `int` or a text.
    template <class Handler>
    void on(Message message, Handler handler) {
        _handlers.emplace_back(message.name(), [handler](const Argument& argument) {
            if constexpr (std::is_invocable_v<Handler>) {
                handler();
            } else if constexpr (std::is_invocable_v<Handler, int>) {
                handler(std::get<int>(argument));
            } else {
                handler(std::get<std::string>(argument));
            }
        });
    }

    template <class Self, class Result, class... Parameters>
    void on(Message message, Result (Self::*method)(Parameters...)) {
        on(message, [this, method](Parameters... values) {
            (static_cast<Self*>(this)->*method)(std::move(values)...);
        });
    }

private:
    friend class Object;
    friend class Stage;
    friend class RoutineScheduler;

    void receive(std::string_view message, const Argument& argument);

    Object* _object;
    std::vector<std::pair<std::string_view, std::function<void(const Argument&)>>> _handlers;
    unsigned _routine_epoch = 0;
    Role _role = Role::other;
    bool _created = false;
    bool _started = false;
    bool _shown = false;
    bool _removed = false;
    bool _updates = true;
    bool _late_updates = true;
};

}  // namespace engine
