/*
 * Registers the scenes that the engine can load by name, each with the function that builds it.
 * Nothing is built here: a builder runs when its scene is loaded. The boot scene is missing from
 * the list because Game adds it itself, with the language override that its builder needs.
 */
#include "app/scenes.h"

#include "engine/core/stage.h"
#include "fishing/fishing_scene.h"
#include "foundation/debug/debug_scenes.h"
#include "foundation/flow/loading_scene.h"
#include "foundation/flow/scenes.h"
#include "foundation/title/title_scene.h"
#include "home/ending/ending_scene.h"
#include "home/home_scene.h"
#include "stall/day/stall_scene.h"
#include "story/scripts/story_scenes.h"
#include "story/tutorial/tutorial_panel.h"

namespace app {
namespace {

// Wraps a builder so that the tutorial panel is added to the same root after the scene's own
// objects. The returned function owns the wrapped builder, so it can be called again at each load.
engine::SceneBuilder with_tutorial(engine::SceneBuilder build) {
    return [build = std::move(build)](engine::Object& root) {
        build(root);
        story::build_tutorial_panel(root);
    };
}

void add_debug_scenes(engine::Stage& stage) {
    using namespace foundation::debug;
    stage.add_scene("Debug_Log", build_log_scene);
    stage.add_scene("Debug_Collider", build_collider_scene);
    stage.add_scene("Debug_Scroll", build_scroll_scene);
    stage.add_scene("Debug_Camera", build_camera_scene);
    stage.add_scene("Debug_Load", build_load_scene);
    stage.add_scene("SampleScene", build_sample_scene);
}

}  // namespace

void add_scenes() {
    engine::Stage& stage = engine::stage();
    add_debug_scenes(stage);
    namespace scenes = foundation::scenes;
    stage.add_scene(std::string(scenes::loading.name), foundation::build_loading_scene);
    stage.add_scene(std::string(scenes::title.name), foundation::build_title_scene);
    // Home, stall and fishing get the tutorial panel; the loading, title and ending scenes are
    // registered bare.
    stage.add_scene(std::string(scenes::home.name), with_tutorial(home::build_home_scene));
    stage.add_scene(std::string(scenes::stall.name), with_tutorial(stall::build_stall_scene));
    stage.add_scene(std::string(scenes::ending.name), home::build_ending_scene);
    stage.add_scene(std::string(scenes::fishing.name), with_tutorial(fishing::build_fishing_scene));
    story::add_story_scenes(stage);
}

}  // namespace app
