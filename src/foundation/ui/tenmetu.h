#pragma once

#include "engine/draw/text.h"

namespace foundation {

/// Blinks an object: on for 0.8 s, off for 0.2 s. It sits outside what it blinks.
class Tenmetu : public engine::Component {
public:
    explicit Tenmetu(engine::Object& tenmetu_obj) : _tenmetu_obj(tenmetu_obj) {}

    /// Begins a cycle, as is needed after this object has been hidden.
    void Syoki_Set() { start_routine(blink()); }

private:
    void start() override { Syoki_Set(); }
    engine::Routine blink();

    engine::Ref<engine::Object> _tenmetu_obj;
};

/// Pulses the alpha of its object's text.
class Text_Tenmetu : public engine::Component {
public:
    float speed = 1;

    /// Moves the pulse on by one frame.
    engine::Color GetAlphaColor(engine::Color color);

private:
    void start() override { text = object().get<engine::Text>(); }
    void update() override { text->color = GetAlphaColor(text->color); }

    engine::Ref<engine::Text> text;
    float time = 0;
};

}  // namespace foundation
