#include "publisher/lomex_rec.h"

#include "engine/core/run.h"
#include "engine/services/device.h"
#include "publisher/ads/game_ad_manager.h"
#include "publisher/core/game_consts.h"
#include "publisher/core/nb_app_state.h"
#include "publisher/core/nb_core_utils.h"
#include "publisher/core/nimbra_system.h"
#include "publisher/core/x_player_prefs.h"

namespace publisher {

using com::tarvok::nbaddiction::DudeZodizavadEvu;

engine::Ref<LomexRec> LomexRec::Instance() {
    auto& rec = engine::per_run<engine::Ref<LomexRec>>();
    if (!rec) rec = engine::find_by_type<LomexRec>();
    if (!rec) engine::log::error(engine::type_name(typeid(LomexRec)) + "is nothing");
    return rec;
}

void LomexRec::ShowBanner() {
    GameAdManager::Instance().ShowBanner();
}

void LomexRec::created() {
    if (Instance().get() != this) return object().destroy();
    object().keep();

    // The trackers come first: the ad server is asked with their channel id.
    NimbraSystem::InitAllSystem();
    XPlayerPrefs::Init();
    NBAppState::Instance().Initialize();
    NBAppState::Instance().BindEvent_OnGameIsFocused(
        [self = engine::Ref<LomexRec>(this)] { self->OnGameRefocused(); }, "LomexRec->OnGameRefocused");
    GameAdManager::Instance().Init();

    on("fcm", &LomexRec::fcm);
    invoke("fcm", 3);
}

void LomexRec::fcm() {
    if (!NBCoreUtils::GetGameConf().ShowFcm) return;
    DudeZodizavadEvu::init(GameConsts::BUNDLE_ID(), this);
    Login();
}

void LomexRec::Login() {
    DudeZodizavadEvu::login(
        {nullptr, [](const std::string& msg) { engine::log::warning("[LomexRec]login failed: " + msg); }});
}

void LomexRec::DeleteAllRealName() {
    DudeZodizavadEvu::DeleteData();
}

void LomexRec::onQuitGameProcess() {
    // The editor has no Android side to ask.
    if (engine::is_editor()) return engine::quit();
    NBCoreUtils::ExecApplicationQuit();
}

void LomexRec::OnGameRefocused() {
    if (++count < 2 || isShownAd || engine::is_editor()) return;
    engine::log::info("OnGameRefocused");
    isShownAd = true;
}

}  // namespace publisher
