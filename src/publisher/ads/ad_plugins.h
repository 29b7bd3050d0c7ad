#pragma once

#include "publisher/ads/nimbra_ad_template.h"

namespace publisher {

/// The plugin for the publisher's Android ad SDK, which also has it pause the game under a full-screen ad.
class NimbraNBADSDKAndroid : public NimbraAdTemplate {
public:
    NimbraNBADSDKAndroid();

    void Init() override;
    void SetBannerLayout(int gravity, int width, int height) override;
    bool IsVideoAdAvaliable() override { return true; }
    void ShowRewardAd(Action success, Action failure) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial(Action success, Action failure) override;
    void ReportCustomEvent(const std::string& eventId, const AdEventValues& values) override;

private:
    bool m_bInitialized = false;
};

/// The editor's plugin: it shows nothing, and every show succeeds at once.
class NimbraAdPCStub : public NimbraAdTemplate {
public:
    void Init() override;
    bool IsVideoAdAvaliable() override { return true; }
    void ShowRewardAd(Action success, Action failure) override;
    void ShowInterstitial(Action success, Action failure) override;
};

}  // namespace publisher
