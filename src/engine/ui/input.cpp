/*
 * Turns posted pointer and key events into calls on the targets, scroll views and text fields they
 * concern. `dispatch` hands out the queued events in order, and `handle` sends a pointer event
 * through `press`, `drag` or `release`. These share the pressed target, which gets a
 * `pointer_down`, then drags, and then either a `pointer_up` or a `pointer_cancel`. A press on
 * something inside a scroll view can pass to that view on the way. Keys for text go to the focused
 * field.
 */
#include "engine/ui/input.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/draw/camera.h"
#include "engine/services/platform.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

/// How far a press on a list's cell may wander, in canvas units, before it is a scroll.
constexpr float drag_threshold = 6;

template <class T>
Ref<T> nearest(const Object* object) {
    // The search begins with the object itself, so a scroll view finds itself.
    for (; object != nullptr; object = object->parent()) {
        if (auto found = object->get<T>()) return found;
    }
    return {};
}

Transform space_to_screen(const Object& object) {
    return nearest<Canvas>(&object) ? canvas_to_screen() : world_to_screen();
}

}  // namespace

Input& input() {
    return per_run<Input>();
}

Ref<PointerTarget> target_at(const std::vector<Layer>& layers, Vec2 pixel) {
    // Later layers lie on top, so the search runs from the back of the list.
    for (const Layer& layer : std::views::reverse(layers)) {
        const Rect box = Rect::around({}, layer.object->size);
        if (!layer.takes_pointer || box.empty() || !layer.view.clip.contains(pixel)) continue;
        // A transform with determinant 0, such as a scale of zero, has no inverse and covers no
        // area to hit.
        if (layer.view.to_screen.determinant() == 0 || !box.contains(layer.view.to_screen.inverse()(pixel)))
            continue;
        if (auto target = layer.object->get<PointerTarget>(); target && !layer.object->doomed())
            return target;
    }
    return {};
}

Vec2 Input::pointer_in_world() const {
    return _has_position ? world_to_screen().inverse()(_position) : Vec2{};
}

Ref<PointerTarget> Input::target_under_pointer() const {
    return _has_position ? target_at(layers(), _position) : nullptr;
}

// Goes from pixels to world or canvas space and then to the object's own. `inside` is a test of
// the box alone, so clips and whatever covers the target do not count here.
Pointer Input::seen_by(const PointerTarget& target, Vec2 position) const {
    const Object& object = target.object();
    const Vec2 world = space_to_screen(object).inverse()(position);
    const Vec2 local = object.world_transform().inverse()(world);
    return {world, local, Rect::around({}, object.size).contains(local)};
}

const Object* Input::sunken_object() const {
    // Sliding off the target raises it again though the press goes on, and sliding back sinks it
    // once more.
    const bool sunken = _pressed && _pressed->sinks_when_pressed() && seen_by(*_pressed, _position).inside;
    return sunken ? &_pressed->object() : nullptr;
}

void Input::divert_back_key(Ref<Tracked> owner, std::function<void()> action) {
    _back_key_owner = std::move(owner);
    _back_key_action = std::move(action);
}

void Input::dispatch() {
    // Cleared here, so the flag set by a back event lasts until the next dispatch.
    _back_key = false;
    if (_focused && !_focused->object().active()) focus(nullptr);
    // The queue is emptied before the first event is handled, so events posted meanwhile wait for
    // the next dispatch.
    for (const InputEvent& event : std::exchange(_events, {})) guarded([&] { handle(event); });
    if (_pressed && !_pressed->object().active()) cancel_press();
}

void Input::handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    // An event earlier in the same batch may have hidden the target.
    if (_pressed && !_pressed->object().active()) cancel_press();
    if (event.kind == Kind::down || event.kind == Kind::move || event.kind == Kind::up) {
        _position = event.position;
        _has_position = true;
    }
    switch (event.kind) {
        case Kind::down: press(); break;
        case Kind::move: drag(); break;
        case Kind::up: release(); break;
        case Kind::wheel:
            if (const auto target = target_at(layers(), event.position)) {
                if (const auto view = nearest<ScrollView>(&target->object())) view->turn_wheel(event.wheel);
            }
            break;
        case Kind::back:
            // Once the owner is gone the diversion lapses by itself and the game sees the key
            // again.
            if (_back_key_owner) {
                const auto action = _back_key_action;  // It may divert the key anew.
                action();
            } else {
                _back_key = true;
            }
            break;
        case Kind::text:
        case Kind::composition:
        case Kind::backspace:
        case Kind::enter:
            if (_focused) _focused->handle(event);
            break;
    }
}

void Input::press() {
    // Ends a press whose release did not arrive, so that its target is told before another takes
    // its place.
    cancel_press();
    _pressed = target_at(layers(), _position);
    _press_began_on_target = static_cast<bool>(_pressed);
    _pressed_at = _position;
    // A press anywhere but on the focused field, even on the open scene, takes the focus away.
    if (_focused && _pressed.get() != _focused.get()) focus(nullptr);
    const auto target = _pressed;
    if (!target) return;
    // Or a pooled cell could glide away, and come to show another item, while its tap is being answered.
    if (const auto view = nearest<ScrollView>(&target->object())) view->stop_gliding();
    target->pointer_down(seen_by(*target, _position));
}

void Input::drag() {
    if (!_pressed) return;
    const auto view = nearest<ScrollView>(&_pressed->object());
    // The threshold is in canvas units and positions are in pixels: on a screen 1152 pixels wide,
    // with a canvas of 288 units, 6 units become 24 pixels.
    const float threshold = drag_threshold * platform().screen_size().x / canvas_size.x;
    if (view && view.get() != _pressed.get() && distance(_position, _pressed_at) > threshold) {
        cancel_press();
        _pressed = view;
        // The view is given the point where the press began, so the drag that follows covers the
        // whole distance and not just the part beyond the threshold.
        view->pointer_down(seen_by(*view, _pressed_at));
    }
    _pressed->pointer_drag(seen_by(*_pressed, _position));
}

void Input::release() {
    // The last stretch of movement counts too, and may still turn the tap into a scroll.
    drag();
    // The press is cleared before the target acts, so an action that calls `cancel_press` does not
    // cancel its own target.
    const auto target = std::exchange(_pressed, nullptr);
    if (!target) return;
    // What has come up over the target since the press keeps it from being tapped.
    Pointer pointer = seen_by(*target, _position);
    pointer.inside = target_at(layers(), _position) == target;
    target->pointer_up(pointer);
}

void Input::cancel_press() {
    if (const auto target = std::exchange(_pressed, nullptr)) guarded([&] { target->pointer_cancel(); });
}

void Input::focus(Ref<InputField> field) {
    // The new focus is in place before the old field refreshes, so that field already finds itself
    // without it.
    const auto before = std::exchange(_focused, std::move(field));
    if (before) before->refresh();
    std::optional<Rect> place;
    if (_focused) {
        const Object& object = _focused->object();
        place = (space_to_screen(object) * object.world_transform()).bounds(Rect::around({}, object.size));
        _focused->refresh();
    }
    // An empty place tells the platform that no field is taking text.
    platform().set_text_input(place);
}

}  // namespace engine
