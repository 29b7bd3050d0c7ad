#pragma once

#include "engine/core/object.h"

namespace stall {

/// "G_Sushi": one business day, with the menu and the customers that `Game_Data` holds.
void build_stall_scene(engine::Object& root);

}  // namespace stall
