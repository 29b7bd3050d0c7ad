#pragma once

#include "engine/core/object.h"

namespace engine {

enum class Axis { horizontal, vertical };

/// A bar that shows a value from 0 to 1 by sizing a child, from the left or from the bottom of its own box.
class Slider : public Component {
public:
    Slider(Object& fill, Axis axis, float inset = 0) : _fill(fill), _axis(axis), _inset(inset) {}

    float value() const { return _value; }
    void set_value(float value) {
        _value = std::clamp(value, 0.0F, 1.0F);
        late_update();
    }

private:
    // Every frame, because the box may change size.
    void late_update() override {
        const Vec2 full = object().size - Vec2{_inset, _inset} * 2;
        _fill->size = full * (_axis == Axis::horizontal ? Vec2{_value, 1} : Vec2{1, _value});
        _fill->position = (_fill->size - full) / 2;
    }

    Ref<Object> _fill;
    Axis _axis;
    float _inset;
    float _value = 0;
};

}  // namespace engine
