#pragma once

#include "engine/core/stage.h"

namespace story {

/// The twelve scenes "S_Tark_0" to "S_Tark_11".
void add_story_scenes(engine::Stage& stage);

}  // namespace story
