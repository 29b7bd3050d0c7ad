/*
 * Fills the first scene with the managers for saving, sound, fading, language and the server
 * check, then with the publisher's objects and the waiting screen. The order of the calls counts,
 * because later objects are wired with references to earlier ones: the logo manager takes the
 * server check and the language starter, and the publisher's part takes the audio manager.
 */
#include "app/boot_scene.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/debug/log_menu.h"
#include "foundation/flow/data_manager.h"
#include "foundation/flow/fade_in_out.h"
#include "foundation/flow/loading_scene.h"
#include "foundation/flow/logo_manager.h"
#include "foundation/language/localization_manager.h"
#include "publisher/ads/ad_mob_manager.h"
#include "publisher/ads/game_ad_manager.h"
#include "publisher/core/sound_pause_components.h"
#include "publisher/lomex_rec.h"

namespace app {
namespace {

// Needs the audio manager to exist already, since one component is added to that manager's object
// and asks it for its sources through a callback, at the time of the call.
void add_publisher(engine::Object& root, foundation::AudioManager& audio) {
    using namespace publisher;

    root.add_child("LomexRec").add<LomexRec>();

    engine::Object& facade = root.add_child("AdMobManager");
    facade.tag = AdMobManager::tag;
    facade.add<AdMobManager>({});

    // On the sound player's own object, so that it is kept with it.
    audio.object().add<SoundPauseComponents>({.CAudiosources = [&audio] { return audio.sources(); }});
}

}  // namespace

void build_boot_scene(engine::Object& root, std::optional<int> forced_language) {
    using namespace foundation;

    build_log_console(root);

    // Before the others, so that the save record is ready for everyone else's start.
    root.add_child("Data_Manager").add<Data_Manager>({.remove_banner = [] {
        // The ad manager is looked up when the banner is to go, not while this scene is being
        // built.
        publisher::GameAdManager::Instance().RemoveBanner();
    }});
    auto& audio = root.add_child("AudioManager").add<AudioManager>();
    root.add_child("FadeInOut").add<FadeInOut>();

    engine::Object& localization = root.add_child("LocalizationManager");
    localization.tag = LocalizationManagerStarter::tag;
    localization.add<LocalizationManager>();
    // An empty `forced_language` means that no developer's tool has chosen a language through the
    // overrides.
    auto& starter = localization.add<LocalizationManagerStarter>(forced_language);

    auto& server_check = root.add_child("WWW_Chk_Manager").add<WWW_Chk_Manager>();
    root.add_child("Logo_Manager")
        .add<Logo_Manager>({.www_Chk_Manager = server_check, .localizationManagerStarter = starter});
    add_publisher(root, audio);
    build_waiting_screen(root);
}

}  // namespace app
