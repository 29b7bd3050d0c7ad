/*
 * Declares the function that builds the title screen under a given root.
 */
#pragma once

#include "engine/core/object.h"

namespace foundation {

void build_title_scene(engine::Object& root);

}  // namespace foundation
