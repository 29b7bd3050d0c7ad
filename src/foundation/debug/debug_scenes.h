#pragma once

#include "engine/core/object.h"

/// Screens for developers. No button of the game leads to them, and each switches the log on.
namespace foundation::debug {

/// Shows the log console, which then stays over every scene.
void build_log_scene(engine::Object& root);
void build_collider_scene(engine::Object& root);
void build_scroll_scene(engine::Object& root);
void build_camera_scene(engine::Object& root);
/// Letter animation, a localized text, the frame reporter and the button that plays it all again.
void build_sample_scene(engine::Object& root);
/// Does nothing but load the sample scene.
void build_load_scene(engine::Object& root);

}  // namespace foundation::debug
