/*
 * Tints a picture in a repeating cycle of colours for as long as flashing is switched on.
 */
#include "fishing/sakana_tenmetu_color.h"

#include <array>

namespace fishing {
namespace {

using engine::Color;

constexpr std::array tenmetu_color{Color::bytes(255, 32, 32), Color::bytes(255, 255, 0),
                                   Color::bytes(56, 255, 0), Color::bytes(255, 124, 0),
                                   Color::bytes(0, 209, 255)};
constexpr float wait_time = 0.2F;

}  // namespace

// The boat's pile is hidden during every dive, which ends its routines.
void Sakana_Tenmetu_Color::shown() {
    // The flag also covers a first showing before any picture was set, when _picture is still
    // empty.
    if (_tenmetu_chk) tenmetu_set(_picture, true);
}

void Sakana_Tenmetu_Color::tenmetu_set(engine::Ref<engine::Graphic> picture, bool tenmetu) {
    _picture = std::move(picture);
    _tenmetu_chk = tenmetu;
    // The old routine stops before a new one starts, so two never tint the same picture. White
    // then clears the last tint if flashing is switched off.
    _flashing.stop();
    _picture->color = engine::white;
    if (tenmetu) _flashing = start_routine(flash());
}

engine::Routine Sakana_Tenmetu_Color::flash() {
    for (;;) {
        // The index is kept between runs, so a restart goes on with the next colour. Five steps of
        // 0.2 seconds make a cycle of one second.
        _color_cnt = (_color_cnt + 1) % tenmetu_color.size();
        _picture->color = tenmetu_color[_color_cnt];
        co_await engine::seconds(wait_time);
    }
}

}  // namespace fishing
