#include "app/boot_scene.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/flow/data_manager.h"
#include "foundation/flow/fade_in_out.h"
#include "foundation/flow/loading_scene.h"
#include "foundation/flow/logo_manager.h"
#include "foundation/language/localization_manager.h"

namespace app {

void build_boot_scene(engine::Object& root, std::optional<int> forced_language) {
    using namespace foundation;

    // First, so that the save record is ready for everyone else's start.
    root.add_child("Data_Manager").add<Data_Manager>({.remove_banner = [] {}});
    root.add_child("AudioManager").add<AudioManager>();
    root.add_child("FadeInOut").add<FadeInOut>();

    engine::Object& localization = root.add_child("LocalizationManager");
    localization.tag = LocalizationManagerStarter::tag;
    localization.add<LocalizationManager>();
    auto& starter = localization.add<LocalizationManagerStarter>(forced_language);

    auto& server_check = root.add_child("WWW_Chk_Manager").add<WWW_Chk_Manager>();
    root.add_child("Logo_Manager")
        .add<Logo_Manager>({.www_Chk_Manager = server_check, .localizationManagerStarter = starter});
    build_waiting_screen(root);
}

}  // namespace app
