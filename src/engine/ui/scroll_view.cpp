/*
 * Moves content inside a clipped view and keeps a bar's thumb in step with it. Each change of
 * offset goes through move_to, which places the content and reports real changes. While held, the
 * offset follows the finger and update only measures speed; once released, update glides on with
 * that speed and pulls any overshoot back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float wheel_step = 40;
/// The share of a pull past an end that the content follows.
constexpr float give = 0.4F;
// Rates of decay, per second.
constexpr float friction = 2.5F;
constexpr float spring = 14;
constexpr float rest_speed = 4;
constexpr float rest_distance = 0.1F;
constexpr float shortest_thumb = 16;

}  // namespace

ScrollView::ScrollView(Axis axis) : _axis(axis), _content(object().add_child("Content")) {
    object().add<Clip>();
    move_to(0);
}

void ScrollView::move_to(float offset) {
    const bool moved = std::exchange(_offset, offset) != offset;
    // Half the view lies between its middle and its starting edge: in a view 200 long, offset 0
    // puts the content's origin 100 from the middle.
    const float start = view_length() / 2 + offset;
    _content->position = _axis == Axis::vertical ? Vec2{0, start} : Vec2{-start, 0};
    if (moved && on_scroll) on_scroll();
}

void ScrollView::jump_to(float offset) {
    _velocity = 0;
    _held = false;
    move_to(std::clamp(offset, 0.0F, most_offset()));
}

void ScrollView::turn_wheel(float notches) {
    jump_to(_offset + notches * wheel_step);
}

void ScrollView::pointer_down(const Pointer& pointer) {
    _held = true;
    _velocity = 0;
    _offset_last_frame = _offset;
    // Undoes the reduction in pointer_drag, so that content caught while past an end does not
    // jump. An overshoot of 40 counts as 100 of finger travel, which the drag turns into 40 again.
    _grip = _offset + overshoot(_offset) * (1 / give - 1) - along(pointer.local);
}

void ScrollView::pointer_drag(const Pointer& pointer) {
    const float wanted = _grip + along(pointer.local);
    // jump_to clears the hold, so the wheel or the bar ends a drag until the next press.
    if (_held) move_to(wanted - overshoot(wanted) * (1 - give));
}

void ScrollView::update() {
    const float step = real_delta_time();
    if (step <= 0) return;
    if (_held) {
        // Blending smooths uneven frames, and a finger that rests before letting go brings the
        // speed down towards 0.
        _velocity = mix(_velocity, (_offset - std::exchange(_offset_last_frame, _offset)) / step, 0.4F);
        return;
    }
    const float past = overshoot(_offset);
    _velocity *= std::exp(-(past == 0 ? friction : 2 * spring) * step);
    if (std::abs(_velocity) < rest_speed) _velocity = 0;
    const float still_past = std::abs(past) < rest_distance ? 0 : past * std::exp(-spring * step);
    move_to(std::clamp(_offset, 0.0F, most_offset()) + still_past + _velocity * step);
}

float ScrollBar::thumb_length() const {
    const float seen = _view->view_length() / (_view->view_length() + _view->most_offset());
    return std::max(shortest_thumb, track_length() * seen);
}

void ScrollBar::pointer_drag(const Pointer& pointer) {
    const float travel = track_length() - thumb_length();
    if (travel <= 0) return;
    // The thumb's middle goes to the pointer. Only the track less the thumb counts as travel, so
    // half of it to either side of the centre reaches an end.
    _view->jump_to(((upright() ? -pointer.local.y : pointer.local.x) / travel + 0.5F) * _view->most_offset());
}

void ScrollBar::late_update() {
    const float most = _view->most_offset();
    const float share = most > 0 ? std::clamp(_view->offset() / most, 0.0F, 1.0F) : 0;
    const float place = (share - 0.5F) * (track_length() - thumb_length());
    (upright() ? _thumb->size.y : _thumb->size.x) = thumb_length();
    _thumb->position = upright() ? Vec2{0, -place} : Vec2{place, 0};
}

}  // namespace engine
