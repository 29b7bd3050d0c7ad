#pragma once

#include "engine/draw/graphic.h"
#include "foundation/data/pictures.h"

namespace fishing {

/// Shows a fish at its native size. One wider than `haba` is shifted so that its head stays in view.
inline void show_fish(engine::Image& image, int sakana, float haba) {
    image.sprite = foundation::fish_picture(sakana);
    image.set_native_size();
    image.object().position = {std::max(0.0F, image.object().size.x - haba) / 2, 0};
}

}  // namespace fishing
