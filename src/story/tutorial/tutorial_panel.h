#pragma once

#include "engine/core/object.h"

namespace story {

/// Lays the tutorial over a scene that has been built. It comes last, so that it starts after the screens.
void build_tutorial_panel(engine::Object& root);

}  // namespace story
