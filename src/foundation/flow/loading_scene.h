#pragma once

#include "engine/core/object.h"

namespace foundation {

/// What is seen while the game gets ready: its icon, and no words, as the texts may not be loaded yet.
void build_waiting_screen(engine::Object& root);

void build_loading_scene(engine::Object& root);

}  // namespace foundation
