#pragma once

#include <optional>

#include "engine/core/object.h"

namespace app {

/// The first scene, which makes the objects that live for the whole run.
void build_boot_scene(engine::Object& root, std::optional<int> forced_language);

}  // namespace app
