/*
 * Blinks an object in an endless one-second cycle, and pulses a text's alpha along a sine.
 */
#include "foundation/ui/tenmetu.h"

#include "engine/time/clock.h"

namespace foundation {

engine::Routine Tenmetu::blink() {
    for (;;) {
        _tenmetu_obj->show();
        co_await engine::seconds(0.8F);
        _tenmetu_obj->hide();
        co_await engine::seconds(0.2F);
    }
}

engine::Color Text_Tenmetu::GetAlphaColor(engine::Color color) {
    // At speed 1 the phase grows by 5 a second, so one pulse lasts 2π / 5, about 1.26 s.
    time += engine::delta_time() * 5 * speed;
    return color.with_alpha(std::sin(time) * 0.5F + 0.5F);
}

}  // namespace foundation
