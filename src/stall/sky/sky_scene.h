#pragma once

#include "stall/sky/sora_gradation.h"

namespace stall {

/// The sky, its clouds and the bay behind the stall.
Sora_Gradation& build_sky(engine::Object& root);

}  // namespace stall
