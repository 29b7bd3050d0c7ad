/*
 * Turns the numbers of fish and sinkers into sprites from one atlas, and fits a fish's picture to
 * a window.
 */
#include "fishing/pictures.h"

#include <fmt/format.h>

namespace fishing {
namespace {

constexpr const char* atlas = "Sprite/Sakana";

}  // namespace

engine::Sprite fish_picture(int sakana) {
    return engine::sprite(atlas, sakana == uncaught ? "Sakana_null" : fmt::format("Sakana_{}_0", sakana));
}

engine::Sprite sinker_picture(int omori) {
    return engine::sprite(atlas, fmt::format("Omori_{}", omori));
}

void show_fish(engine::Image& image, int sakana, float haba) {
    image.sprite = fish_picture(sakana);
    // The size must be taken from the new sprite before the shift is worked out. A picture 130
    // wide with a haba of 106 moves right by 12, so its left edge meets the window's at -53.
    image.set_native_size();
    image.object().position = {std::max(0.0F, image.object().size.x - haba) / 2, 0};
}

}  // namespace fishing
