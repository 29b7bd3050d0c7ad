/*
 * Declares the builder that puts the ending scene under a root.
 */
#pragma once

#include "engine/core/object.h"

namespace home {

void build_ending_scene(engine::Object& root);

}  // namespace home
