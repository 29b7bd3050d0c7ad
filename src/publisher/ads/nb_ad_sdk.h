#pragma once

#include <string>

#include "publisher/ads/nimbra_ad_template.h"

namespace publisher {

/// Hears the ad SDK's reports on the banner.
class INBADSDKBannerCallback : public engine::Component {
public:
    virtual void onBannerShow(const std::string& text) = 0;
    virtual void onBannerClose(const std::string& text) = 0;
    virtual void onBannerError(const std::string& text) = 0;
};

/// The bridge to the Android ad SDK. Calls go out to its Java class, and its reports come back as messages
/// to this component's object.
class NBADSDK : public engine::Component {
public:
    static constexpr const char* NBADBridgeObject = "NBADBridgeObject";

    NBADSDK();
    static NBADSDK& Instance();
    static bool Initialized() { return Instance().m_bInitialized; }

    void Initialize();
    void EnableDebugOutput();
    void ShowTestPanel();
    void ReportCustomEvent(const std::string& eventId, const AdEventValues& values);

    // One of the two actions runs, once: `success` when the ad is closed, watched to its end or not. A newer
    // request takes the place of one that is still unanswered.
    void ShowInterstitialAd(Action success, Action failure);
    void ShowInterstitialAdWithTimeInterval(Action success, Action failure);
    void ShowVideoAd(Action success, Action failure);

    void SetBannerLayoutGravity(int gravity);
    void ShowBannerAd();
    void HideBannerAd();
    void SetBannerListener(engine::Ref<INBADSDKBannerCallback> listener) {
        bannerListener = std::move(listener);
    }

private:
    struct Request {
        Action successAction;
        Action failAction;
    };

    void created() override;
    void show(const char* method, Request request);
    void answer_on(engine::Message report, Action Request::*action);
    void relay_on(engine::Message report, void (INBADSDKBannerCallback::*method)(const std::string&));

    bool m_bInitialized = false;
    Request _unanswered;
    engine::Ref<INBADSDKBannerCallback> bannerListener;
};

}  // namespace publisher
