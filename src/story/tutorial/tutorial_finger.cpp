#include "story/tutorial/tutorial_finger.h"

#include <ranges>

#include "engine/time/clock.h"

namespace story {
namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 hole_margin{8, 8};
constexpr float drag_seconds = 3;
/// After so many, the finger rests where the drag ends.
constexpr int drag_passes = 30;
/// A tap meant for the text before must not fall into the hole, and what the last step threw must have
/// landed.
constexpr float hole_opens_after = 0.4F;

/// Where the object lies on the canvas, whether it is on a canvas itself or in the world.
engine::Rect on_canvas(const Object& object) {
    const auto to_canvas = engine::Transform::of({}, Vec2{1, 1} * engine::canvas_units_per_world_unit);
    return (to_canvas * object.world_transform()).bounds(engine::Rect::around({}, object.size));
}

}  // namespace

engine::Ref<Object> find_control(const std::string& name) {
    const auto all = engine::layers();
    for (const engine::Layer& layer : std::views::reverse(all)) {
        if (("/" + layer.object->path()).ends_with("/" + name)) return layer.object;
    }
    return {};
}

void Tutorial_Finger::point_at(Object& control) {
    show_drag(control, nullptr);
}

void Tutorial_Finger::show_drag(Object& from, std::function<engine::Ref<Object>()> destination) {
    _control = from;
    _destination = std::move(destination);
    _since = engine::game_time();
    _wiring.yubi_obj->show();
    _wiring.btn_hit->object().set_active(!_destination);
    late_update();
}

void Tutorial_Finger::put_away() {
    _control = nullptr;
    _wiring.yubi_obj->hide();
    _wiring.btn_hit->object().hide();
}

void Tutorial_Finger::late_update() {
    if (!_control) return;
    const auto elapsed = static_cast<float>(engine::game_time() - _since);
    const engine::Rect box = on_canvas(*_control);
    Object& hole = _wiring.btn_hit->object();
    const engine::Rect ring = engine::Rect::around(box.centre(), box.size() + hole_margin)
                                  .intersection(engine::Rect::around({}, engine::canvas_size));
    hole.position = ring.centre();
    hole.size = ring.size();
    _wiring.btn_hit->enabled = elapsed >= hole_opens_after;

    Vec2 tip = box.centre();
    if (!_destination) {
        tip += Vec2{std::max(0.0F, box.size().x / 2 - 30), 0} + Vec2{1.5F, -3} * std::sin(elapsed * 7);
    } else if (const auto destination = _destination()) {
        const float along =
            elapsed < drag_seconds * drag_passes ? std::fmod(elapsed, drag_seconds) / drag_seconds : 1;
        tip = engine::mix(tip, on_canvas(*destination).centre(), along);
    }
    _wiring.yubi_obj->position = tip;
}

}  // namespace story
