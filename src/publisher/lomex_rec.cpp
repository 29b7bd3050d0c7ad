/*
 * Brings up the publisher's services in a fixed order when the component is created, then starts
 * the anti-addiction kit from a delayed message. A login that is not denied leads to a routine
 * that counts the launch in the preference store and picks a rating prompt, a promotion panel or
 * nothing. One instance is kept for the run, and the others destroy themselves.
 */
#include "publisher/lomex_rec.h"

#include <algorithm>

#include "engine/core/run.h"
#include "engine/services/device.h"
#include "publisher/ads/game_ad_manager.h"
#include "publisher/core/game_consts.h"
#include "publisher/core/nb_app_state.h"
#include "publisher/core/nb_core_utils.h"
#include "publisher/core/nimbra_system.h"
#include "publisher/core/x_player_prefs.h"
#include "publisher/payment/game_iap_manager.h"
#include "publisher/share/nimbra_app_rate.h"
#include "publisher/trackers/nimbra_tracker_mgr.h"
#include "publisher/webview/simple_webview.h"

namespace publisher {
namespace {

constexpr engine::Message fcm_step{"fcm"};

}  // namespace

using com::tarvok::nbaddiction::DudeZodizavadEvu;

// The component found is remembered for the run, so the search by type is repeated only while the
// slot is empty. Callers have to expect an empty reference.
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
    // A second instance, such as one from a scene loaded again, goes before it can start the
    // services twice.
    if (Instance().get() != this) return object().destroy();
    object().keep();

    // The trackers come first: the ad server is asked with their channel id.
    NimbraSystem::InitAllSystem();
    // The launch counter in `TryRateStars` is read from this store.
    XPlayerPrefs::Init();
    NimbraAppRate::Instance().Init();
    NBAppState::Instance().Initialize();
    NBAppState::Instance().BindEvent_OnGameIsFocused(
        [self = engine::Ref<LomexRec>(this)] { self->OnGameRefocused(); }, "LomexRec->OnGameRefocused");
    GameAdManager::Instance().Init();
    GameIAPManager::Init();

    // The handler is registered before the message that it answers is scheduled.
    on(fcm_step, &LomexRec::fcm);
    invoke(fcm_step, 3);
}

void LomexRec::fcm() {
    // Leaving here also skips the login, and with it the launch count that the login's success
    // would start.
    if (!NBCoreUtils::GetGameConf().ShowFcm) return;
    DudeZodizavadEvu::init(GameConsts::BUNDLE_ID(), this);
    Login();
}

void LomexRec::Login() {
    const auto logged_in = [self = engine::Ref<LomexRec>(this)](const auto& login) {
        // A minor who is being turned away has not got to play, so that is no launch.
        if (login.restrictType == com::tarvok::nbaddiction::USER_RESTRICT_TYPE_DENY) return;
        self->start_routine(TryRateStars());
    };
    DudeZodizavadEvu::login(
        {logged_in, [](const std::string& msg) { engine::log::warning("[LomexRec]login failed: " + msg); }});
}

engine::Routine LomexRec::TryRateStars() {
    static constexpr const char* key = "APPSTART_TIMES";
    static constexpr int most_counted = 100;
    // A launch without a network is not counted.
    if (!engine::network_reachable()) co_return;
    co_await engine::seconds(2);

    // The clamp keeps a damaged or negative stored count in range. A stored 5 makes this launch 6,
    // which asks for a rating; a stored 1 makes it 2, which shows nothing; a stored 7 makes it 8,
    // which shows the panel.
    const int launch = std::clamp(XPlayerPrefs::GetInt(key), 0, most_counted) + 1;
    if (launch == 6 || launch == 7) {
        NimbraAppRate::Instance().ShowRateApp();
    } else if (launch > 2) {
        ShowLomexAd();
    }
    // At the cap a stored 100 gives launch 101 and is stored as 100 again, so the counter cannot
    // grow or come back to 6.
    const int app_start_times = std::min(launch, most_counted);
    XPlayerPrefs::SetInt(key, app_start_times);
    XPlayerPrefs::Save();
    engine::log::info("app start times" + std::to_string(app_start_times));
}

void LomexRec::ShowLomexAd() {
    SimpleWebview::ShowWebviewInformation(GameConsts::BUNDLE_ID(),
                                          NimbraTrackerMgr::Instance().GetChannelID(), nullptr);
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
