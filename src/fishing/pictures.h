#pragma once

#include "engine/draw/graphic.h"

namespace fishing {

/// Stands for a fish that was never caught, in the lists of fish.
inline constexpr int uncaught = -1;

/// A fish at rest, or the silhouette for `uncaught`.
engine::Sprite fish_picture(int sakana);
engine::Sprite sinker_picture(int omori);

/// Shows a fish at its native size. One wider than `haba` is shifted so that its head stays in view.
void show_fish(engine::Image& image, int sakana, float haba);

}  // namespace fishing
