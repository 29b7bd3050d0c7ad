#pragma once

#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/slider.h"

namespace engine {

/// A clipped window onto longer content, moved by drag, inertia and wheel. Pulled past an end, it springs
/// back. A drag that begins on a control inside it scrolls, and is no tap.
class ScrollView : public PointerTarget {
public:
    explicit ScrollView(Axis axis = Axis::vertical);

    /// Its origin is the middle of the content's top edge, or of its left edge when the view is horizontal.
    Object& content() const { return *_content; }
    void set_content_length(float length) { _content_length = length; }

    /// How far the content has scrolled from its start; outside 0 to `most_offset` while pulled past an end.
    float offset() const { return _offset; }
    float most_offset() const { return std::max(0.0F, _content_length - view_length()); }
    float view_length() const { return _axis == Axis::vertical ? object().size.y : object().size.x; }
    Axis axis() const { return _axis; }
    void jump_to(float offset);
    void turn_wheel(float notches);
    void stop_gliding() { _velocity = 0; }

    std::function<void()> on_scroll;

    bool is_control() const override { return most_offset() > 0; }
    void pointer_down(const Pointer& pointer) override;
    void pointer_drag(const Pointer& pointer) override;
    void pointer_up(const Pointer& /*pointer*/) override { _held = false; }
    void pointer_cancel() override { _held = false; }

private:
    void update() override;
    void move_to(float offset);
    float along(Vec2 point) const { return _axis == Axis::vertical ? point.y : -point.x; }
    float overshoot(float offset) const { return offset - std::clamp(offset, 0.0F, most_offset()); }

    Axis _axis;
    Ref<Object> _content;
    float _content_length = 0;
    float _offset = 0;
    float _offset_last_frame = 0;
    float _velocity = 0;
    float _grip = 0;
    bool _held = false;
};

/// Shows where a scroll view stands by a child, and scrolls it when dragged. It lies beside the view, not in
/// it.
class ScrollBar : public PointerTarget {
public:
    ScrollBar(ScrollView& view, Object& thumb) : _view(view), _thumb(thumb) {}

    bool is_control() const override { return _view->is_control(); }
    void pointer_down(const Pointer& pointer) override { pointer_drag(pointer); }
    void pointer_drag(const Pointer& pointer) override;

private:
    void late_update() override;
    bool upright() const { return _view->axis() == Axis::vertical; }
    float track_length() const { return upright() ? object().size.y : object().size.x; }
    float thumb_length() const;

    Ref<ScrollView> _view;
    Ref<Object> _thumb;
};

}  // namespace engine
