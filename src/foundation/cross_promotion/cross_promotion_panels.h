#pragma once

#include "engine/core/object.h"

namespace foundation {

// In the edition that has no developer's server these build nothing.
void build_big_promotion_page(engine::Object& canvas);
void build_promotion_list_page(engine::Object& canvas);

}  // namespace foundation
