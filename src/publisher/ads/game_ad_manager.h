#pragma once

#include <string>

#include "publisher/ads/nimbra_ad_template.h"
#include "publisher/core/singleton.h"

namespace publisher {

struct WebAdInfo;

/// The game's layer over the ad plugins: it starts them, keeps the ad server's configuration, and reports
/// what was shown to the trackers.
class GameAdManager : public SingletonComponent<GameAdManager> {
public:
    void Init();
    /// Fetches the configuration again, places the banner and asks every plugin to load.
    void RequestAds();

    void ShowBanner();
    void RemoveBanner();
    /// For that long and one second more, in game time.
    void HideBannerForSeconds(int seconds);

    /// Every request shows: it is for the caller to consult `CheckInterstitialTime` or `InstCounter`.
    void ShowInterstitial();
    /// True once for each interval that the ad server sets.
    bool CheckInterstitialTime();
    static int InstCounter() { return Instance().mDefaultInstCounter; }

    void ShowVideo(Action success, Action failure);
    bool getRewardOK();

    void ReportCustomEvent(const std::string& eventId, const AdEventValues& values);

private:
    bool check_init() const;
    void FetchAdConfig();
    void apply_config(const WebAdInfo& info, const std::string& channel);
    engine::Routine doHide(int seconds);

    bool isInit = false;
    double mTimeLock = 0;  ///< The uptime of the last true `CheckInterstitialTime`.
    int mDefaultInstCounter = 5;
};

}  // namespace publisher
