#include "app/game.h"

#include "app/boot_scene.h"
#include "app/scenes.h"
#include "engine/core/stage.h"
#include "foundation/data/kihon.h"

namespace app {
namespace {

constexpr const char* boot_scene = "Logo";

}  // namespace

Game::Game(engine::Platform& platform, const Overrides& overrides) : _run(platform) {
    if (overrides.edition) foundation::Kihon::state().Lomex8 = *overrides.edition;
    add_scenes();
    engine::stage().add_scene(boot_scene,
                              [=](engine::Object& root) { build_boot_scene(root, overrides.language); });
    _run.begin(boot_scene);
}

}  // namespace app
