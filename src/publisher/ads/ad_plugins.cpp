/*
 * Adapts the common ad plugin interface to two sources. The Android plugin forwards its calls to
 * the NBADSDK bridge and turns two incoming messages into the game's pause state. The editor's
 * plugin keeps no state and answers a show before returning.
 */
#include "publisher/ads/ad_plugins.h"

#include "engine/core/log.h"
#include "publisher/ads/nb_ad_sdk.h"
#include "publisher/core/nimbra_system.h"

namespace publisher {

NimbraNBADSDKAndroid::NimbraNBADSDKAndroid() {
    on(engine::Message("SEND_GAME_PAUSE"), [] { NimbraSystem::SetGamePauseActive(true); });
    on(engine::Message("SEND_GAME_LIVE"), [] { NimbraSystem::SetGamePauseActive(false); });
}

void NimbraNBADSDKAndroid::Init() {
    // `exchange` sets the flag and yields its old value, so the SDK is initialized once.
    // NimbraAdMgr::Init may reach this same object up to three times, once for each kind of ad.
    if (!std::exchange(m_bInitialized, true)) NBADSDK::Instance().Initialize();
}

void NimbraNBADSDKAndroid::SetBannerLayout(int gravity, int /*width*/, int /*height*/) {
    using Gravity = NimbraAdBannerGravity;
    // Whatever is not TOP becomes BOTTOM: a gravity of 0 is sent on as 87.
    NBADSDK::Instance().SetBannerLayoutGravity(gravity == Gravity::TOP ? Gravity::TOP : Gravity::BOTTOM);
}

void NimbraNBADSDKAndroid::ShowRewardAd(Action success, Action failure) {
    NBADSDK::Instance().ShowVideoAd(std::move(success), std::move(failure));
}

void NimbraNBADSDKAndroid::ShowBanner() {
    NBADSDK::Instance().ShowBannerAd();
}

void NimbraNBADSDKAndroid::HideBanner() {
    NBADSDK::Instance().HideBannerAd();
}

void NimbraNBADSDKAndroid::ShowInterstitial(Action success, Action failure) {
    NBADSDK::Instance().ShowInterstitialAd(std::move(success), std::move(failure));
}

void NimbraNBADSDKAndroid::ReportCustomEvent(const std::string& eventId, const AdEventValues& values) {
    NBADSDK::Instance().ReportCustomEvent(eventId, values);
}

void NimbraAdPCStub::Init() {
    engine::log::warning("[NimbraAdPCStub::Init] Init NimbraAdPCStub");
}

void NimbraAdPCStub::ShowRewardAd(Action success, Action /*failure*/) {
    if (success) success();
}

void NimbraAdPCStub::ShowInterstitial(Action success, Action /*failure*/) {
    if (success) success();
}

}  // namespace publisher
