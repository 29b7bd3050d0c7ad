/*
 * Carries an object with the pointer and reports press, release and return as messages to the
 * components beside it. A press counts while _move_chk is set, and _held then marks the span in
 * which drags and the release count. One tween slot serves both the glides and the wait for
 * Message_Up, so a new press or glide cancels whichever is pending.
 */
#include "stall/counter/drag_move.h"

#include "stall/bills/geta_pre.h"
#include "stall/counter/gomibako.h"

namespace stall {
namespace {

constexpr float seconds_per_unit = 0.05F;
constexpr float release_delay = 0.1F;
/// Little more than a point, so that the object's middle decides between two neighbouring boards.
constexpr engine::Vec2 touch_size{0.1F, 0.1F};

}  // namespace

Drag_Move::Drag_Move() : _collider(object().add<engine::Collider>(engine::Collider::box(touch_size))) {}

void Drag_Move::Set_Move_Chk(bool allowed) {
    _move_chk = allowed;
    if (allowed) return;
    // With _held cleared, the release that still follows this press does nothing.
    _held = false;
    _tween.kill();
}

engine::Tween Drag_Move::glide_to(engine::Vec2 world_point) {
    _tween.kill();
    const float seconds = distance(object().world_position(), world_point) * seconds_per_unit;
    return _tween = engine::tween::move_world(object(), world_point, seconds);
}

void Drag_Move::Return_Move() {
    glide_to(_target).on_complete([this] { object().send(Message_Return); });
}

void Drag_Move::Return_Target() {
    _tween.kill();
    object().set_world_position(_target);
}

std::optional<int> Drag_Move::seat_beneath() const {
    for (const auto& other : _collider->touching()) {
        if (const auto board = other->object().get<Geta_Pre>()) return board->Get_hai();
    }
    return std::nullopt;
}

bool Drag_Move::over_bin() const {
    return std::ranges::any_of(_collider->touching(), [](const engine::Ref<engine::Collider>& other) {
        return static_cast<bool>(other->object().get<Gomibako>());
    });
}

void Drag_Move::pointer_down(const engine::Pointer& pointer) {
    if (!_move_chk) return;
    _tween.kill();
    _held = true;
    // Keeps the grabbed spot under the pointer, so the object does not jump when the drag begins.
    _offset = object().world_position() - pointer.world;
    object().send(Message_On);
}

void Drag_Move::pointer_drag(const engine::Pointer& pointer) {
    if (_held) object().set_world_position(pointer.world + _offset);
}

void Drag_Move::pointer_up(const engine::Pointer& /*pointer*/) {
    if (!std::exchange(_held, false)) return;
    // Stored before Message_Drop goes out, so that a listener which glides the object or forbids
    // the drag cancels this wait too.
    _tween = after(release_delay, [this] { object().send(Message_Up); });
    object().send(Message_Drop);
}

void Drag_Move::pointer_cancel() {
    if (std::exchange(_held, false)) Return_Move();
}

}  // namespace stall
