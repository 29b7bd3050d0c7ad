#pragma once

#include "engine/core/object.h"

namespace fishing {

/// "G_Turi": one trip, in the record's boat and at the record's depth.
void build_fishing_scene(engine::Object& root);

}  // namespace fishing
