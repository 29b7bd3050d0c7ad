#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/layers.h"

namespace engine {

class InputField;

/// The pointer, as one target sees it.
struct Pointer {
    Vec2 world;  ///< In the space of the target's `world_position()`.
    Vec2 local;  ///< In the target object's own space.
    bool inside = true;
};

/// Takes the pointer within its object's box, and so keeps it from all that lies beneath. Once pressed, it
/// hears of every move until the pointer is released or the press is cancelled.
class PointerTarget : public Component {
public:
    /// Whether a player could do something with it now.
    virtual bool is_control() const { return true; }
    virtual bool sinks_when_pressed() const { return false; }

    virtual void pointer_down(const Pointer& /*pointer*/) {}
    virtual void pointer_drag(const Pointer& /*pointer*/) {}
    virtual void pointer_up(const Pointer& /*pointer*/) {}
    /// The press became a scroll, the target was hidden, or the application went to the background.
    virtual void pointer_cancel() {}
};

class Blocker : public PointerTarget {
public:
    bool is_control() const override { return false; }
};

struct InputEvent {
    enum class Kind { down, move, up, wheel, back, text, composition, backspace, enter };
    Kind kind = Kind::move;
    Vec2 position{};  ///< Pixels from the screen's top left.
    float wheel = 0;  ///< Notches, towards the end of a list.
    std::string text{};
};

/// The one pointer and the keys. A platform posts events; they are handed out at the start of the next frame.
class Input {
public:
    void post(InputEvent event) { _events.push_back(std::move(event)); }
    void dispatch();
    void cancel_press();

    /// Where the pointer last was, by the main camera.
    Vec2 pointer_in_world() const;
    /// What would take the pointer where it last was: a control, or a window's blocker.
    Ref<PointerTarget> target_under_pointer() const;
    /// Whether the last press, held or released, began on something that took it, rather than on the open
    /// scene. True before the first press.
    bool press_began_on_target() const { return _press_began_on_target; }
    bool back_key() const { return _back_key; }
    /// While the owner lives, the back key runs the action and the game does not see it: for what a phone
    /// shows in front of the game.
    void divert_back_key(Ref<Tracked> owner, std::function<void()> action);

    void focus(Ref<InputField> field);
    Ref<InputField> focused() const { return _focused; }
    const Object* sunken_object() const;

private:
    void handle(const InputEvent& event);
    void press();
    void drag();
    void release();
    Pointer seen_by(const PointerTarget& target, Vec2 position) const;

    std::vector<InputEvent> _events;
    Vec2 _position;
    bool _has_position = false;
    Vec2 _pressed_at;
    Ref<PointerTarget> _pressed;
    bool _press_began_on_target = true;
    Ref<InputField> _focused;
    bool _back_key = false;
    Ref<Tracked> _back_key_owner;
    std::function<void()> _back_key_action;
};

Input& input();

/// The top-most target at a pixel.
Ref<PointerTarget> target_at(const std::vector<Layer>& layers, Vec2 pixel);

}  // namespace engine
