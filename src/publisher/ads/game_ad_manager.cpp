/*
 * Carries the game's ad requests to the plugin that NimbraAdMgr picks for each kind of ad, and
 * records the successful ones with the tracker. Init has to come first, since loading and
 * interstitials are refused without it. Each load also fetches the ad server's configuration,
 * whose answer arrives later and changes the interstitial count in memory and the interval in the
 * player preferences.
 */
#include "publisher/ads/game_ad_manager.h"

#include <fmt/format.h>

#include "engine/core/number.h"
#include "engine/time/clock.h"
#include "publisher/ads/lomex_ad_adc.h"
#include "publisher/ads/nimbra_ad_mgr.h"
#include "publisher/core/game_consts.h"
#include "publisher/core/nb_core_utils.h"
#include "publisher/core/x_player_prefs.h"
#include "publisher/trackers/nimbra_tracker_mgr.h"

namespace publisher {
namespace {

constexpr const char* interval_key = "inst_interval";
constexpr int default_interval = 60;

// The plugin is looked up on each call and not stored, so a configuration that could not be loaded
// at first takes effect as soon as it can.
NimbraAdTemplate& banner() {
    return NimbraAdMgr::Instance().GetBannerPlugin();
}

NimbraAdTemplate& interstitial() {
    return NimbraAdMgr::Instance().GetInstPlugin();
}

NimbraAdTemplate& reward() {
    return NimbraAdMgr::Instance().GetRewardPlugin();
}

void record_shown(ADAnalyticsType type) {
    NimbraTrackerMgr::Instance().GetPlugin().OnRecordAdEvent(type, true);
}

}  // namespace

void GameAdManager::Init() {
    engine::log::info("GameAdManager init");
    // Set before RequestAds, which would otherwise be turned away by `check_init`.
    isInit = true;
    NimbraAdMgr::Instance().Init();
    RequestAds();
}

void GameAdManager::RequestAds() {
    if (!check_init()) return;
    // The answer comes on a later frame, so the loading below does not wait for it.
    FetchAdConfig();
    engine::log::info("GameAdManager RequestAds");
    banner().SetBannerLayout(NimbraAdBannerGravity::BOTTOM, 320, 50);
    banner().RequestBanner();
    interstitial().RequestInterstitial();
    reward().RequestReward();
}

void GameAdManager::ShowBanner() {
    engine::log::info("[GameAdManager]Show Banner ad");
    banner().ShowBanner();
}

void GameAdManager::RemoveBanner() {
    engine::log::info("[GameAdManager]Remove Banner ad");
    banner().HideBanner();
    banner().RequestBanner();
}

void GameAdManager::HideBannerForSeconds(int seconds) {
    engine::log::info("Hide Banner ad");
    start_routine(doHide(seconds));
}

void GameAdManager::ShowInterstitial() {
    if (!check_init()) return;
    engine::log::info("Show Interstitial ad");
    // Only a success is recorded; a failure passes in silence.
    interstitial().ShowInterstitial([] { record_shown(ADAnalyticsType::INST); }, [] {});
}

bool GameAdManager::CheckInterstitialTime() {
    const double now = engine::uptime();
    // The comparison is strict: with an interval of 60 and the last true at 100, an uptime of 160
    // is still refused and 161 passes. A refusal leaves the lock alone, so asking often does not
    // put off the next true. The lock starts at 0, so the first true also needs an uptime above
    // the interval.
    if (now - mTimeLock <= XPlayerPrefs::GetInt(interval_key, default_interval)) return false;
    mTimeLock = now;
    return true;
}

void GameAdManager::ShowVideo(Action success, Action failure) {
    engine::log::info("Show video ad");
    // Without a ready video the player sees a dialog, new ads are requested and `failure` runs
    // before this method returns.
    if (!getRewardOK()) {
        NBCoreUtils::ShowAlertDialog("网络错误", "暂时无法显示广告，请稍后重试");
        RequestAds();
        if (failure) failure();
        return;
    }
    // The view is recorded before the caller's action runs, and also when the caller gave none.
    const auto watched = [success = std::move(success)] {
        record_shown(ADAnalyticsType::VIDEO);
        if (success) success();
    };
    reward().ShowRewardAd(watched, std::move(failure));
}

bool GameAdManager::getRewardOK() {
    return reward().IsVideoAdAvaliable();
}

void GameAdManager::ReportCustomEvent(const std::string& eventId, const AdEventValues& values) {
    reward().ReportCustomEvent(eventId, values);
}

bool GameAdManager::check_init() const {
    if (!isInit) engine::log::error("GameAdManager is not init, return");
    return isInit;
}

void GameAdManager::FetchAdConfig() {
    const std::string channel = NimbraTrackerMgr::Instance().GetChannelID();
    // The manager is the owner of the request, so the action that captures `this` does not run
    // once the manager is gone.
    LomexAdAdc::FetchLomexAdcInfo(
        *this, GameConsts::BUNDLE_ID(), channel,
        [this, channel](const WebAdInfo& info) { apply_config(info, channel); },
        [](const std::string& error) { engine::log::error("[FetchAdConfig] ERROR " + error); });
}

void GameAdManager::apply_config(const WebAdInfo& info, const std::string& channel) {
    // Text that is not a number counts as 0, and a value of 0 or less changes nothing. With a rate
    // of "3" and an interval of "0", the counter becomes 3 and the stored interval stays.
    const int show_rate = engine::read_number<int>(info.cfg_show_rate).value_or(0);
    const int interval = engine::read_number<int>(info.inst_interval).value_or(0);
    if (show_rate > 0) {
        engine::log::info(fmt::format(
            "[FetchAdConfig] fetch adc info, inst count :{}, inst interval :{}, bundleID:{}, channelID:{}",
            show_rate, interval, GameConsts::BUNDLE_ID(), channel));
        mDefaultInstCounter = show_rate;
    }
    if (interval > 0) XPlayerPrefs::SetInt(interval_key, interval);
}

engine::Routine GameAdManager::doHide(int seconds) {
    co_await engine::next_frame();
    banner().HideBanner();
    // The hiding waits one frame, so it also covers a banner shown in the frame of the call. For 5
    // seconds the banner then stays away for 6.
    co_await engine::seconds(static_cast<float>(seconds) + 1);
    banner().ShowBanner();
}

}  // namespace publisher
