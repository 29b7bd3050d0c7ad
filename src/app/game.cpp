#include "app/game.h"

#include "app/boot_scene.h"
#include "app/scenes.h"
#include "app/stand_ins.h"
#include "engine/core/log.h"
#include "engine/core/stage.h"
#include "foundation/data/kihon.h"
#include "foundation/save/save_data.h"

namespace app {
namespace {

constexpr const char* boot_scene = "Logo";

}  // namespace

Game::Game(engine::Platform& platform, const Overrides& overrides) : _run(platform) {
    if (overrides.edition) foundation::Kihon::state().Lomex8 = *overrides.edition;
    // The root manager does the same at its start, by when the publisher has had much to say.
    engine::log::set_enabled(foundation::Kihon::state().Debug_Log_Engine);
    install_stand_ins();
    add_scenes();
    engine::stage().add_scene(boot_scene,
                              [=](engine::Object& root) { build_boot_scene(root, overrides.language); });
    _run.begin(boot_scene);
}

bool Game::lost_progress() const {
    return foundation::SaveData::failing() > 0;
}

}  // namespace app
