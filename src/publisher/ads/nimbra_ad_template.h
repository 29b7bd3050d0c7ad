#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "publisher/core/action.h"

namespace publisher {

/// Where the banner lies, in the ad SDK's numbers.
struct NimbraAdBannerGravity {
    static constexpr int TOP = 48;
    static constexpr int BOTTOM = 87;
};

/// The details of a custom event, if it has any.
using AdEventValues = std::optional<std::map<std::string, std::string>>;

/// Hears what becomes of the banner, from a plugin that tells.
class INimbraAdBannerListener {
public:
    virtual ~INimbraAdBannerListener() = default;
    virtual void OnBannerLoaded() = 0;
    virtual void OnBannerFailed() = 0;
    virtual void OnBannerClosed() = 0;
    virtual void OnBannerClicked() = 0;
};

/// An ad plugin: one source of banners, interstitials and rewarded videos. What a source has no need of does
/// nothing.
class NimbraAdTemplate : public engine::Component {
public:
    virtual void Init() = 0;
    virtual void SetBannerListener(INimbraAdBannerListener* /*listener*/) {}
    virtual void SetBannerLayout(int /*gravity*/, int /*width*/, int /*height*/) {}
    virtual void RequestBanner() {}
    virtual void RequestInterstitial() {}
    virtual void RequestReward() {}
    virtual bool IsVideoAdAvaliable() = 0;
    virtual void ShowRewardAd(Action success, Action failure) = 0;
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowInterstitial(Action success, Action failure) = 0;
    virtual void ReportCustomEvent(const std::string& /*eventId*/, const AdEventValues& /*values*/) {}

    void SetBannerAvaliable(bool available) { couldShowBanner = available; }
    void SetInterstitialAvaliable(bool available) { couldShowInterstitial = available; }
    bool CouldShowBanner() const { return couldShowBanner; }
    bool CouldShowInterstitial() const { return couldShowInterstitial; }

private:
    bool couldShowBanner = true;
    bool couldShowInterstitial = true;
};

}  // namespace publisher
