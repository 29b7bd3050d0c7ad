/*
 * Answers the game's calls to the ad bridge class by putting house ads on the screen as overlays,
 * and posts back the callbacks that the game waits for. The bridge methods all act on the one
 * AdSdk object that per_run gives. A banner and a full-screen ad are tracked apart and may be up
 * together. A full-screen ad goes through open(), which pauses the game, and ends in close(),
 * which sets it going again.
 */
#include "platform/stand_in/ad_sdk.h"

#include <optional>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/time/clock.h"
#include "engine/ui/input.h"
#include "platform/stand_in/analytics.h"
#include "platform/stand_in/house_ads.h"
#include "platform/stand_in/journal.h"

namespace platform::stand_in {
namespace {

namespace java = engine::java;

constexpr const char* bridge_class = "com.tarvok.nbadsdk.NBADBridge";
constexpr int banner_order = 400;
constexpr int full_screen_order = 900;
constexpr int gravity_top = 48;
constexpr double interstitial_interval = 60;

void report(const char* message) {
    java::post("NBADBridgeObject", message, "");
}

void ask_game(const char* message) {
    java::post("NimbraAdMgr", message, "");
}

/// What is on the screen, and the reports that go with it.
class AdSdk {
public:
    Translate translate;
    bool banner_at_top = false;
    bool fail_next = false;

    void show_banner() {
        // A second request while the banner is up does nothing and sends no reports.
        if (_banner) return;
        _banner = add_overlay("Banner_Ad", banner_order);
        build_banner_ad(*_banner, translate, banner_at_top);
        report("onBannerLoadedCallback");
        report("onBannerShowCallback");
    }

    void hide_banner() {
        if (!_banner) return;
        std::exchange(_banner, {})->destroy();
        report("onBannerCloseCallback");
    }

    void show_interstitial() {
        if (!open("Interstitial_Ad")) return;
        // Noted once the ad is open, so an attempt that failed does not start the interval. An ad
        // shown without regard to the interval starts it as well.
        _last_interstitial = engine::uptime();
        build_interstitial_ad(*_full_screen, translate, [this] { close(); });
    }

    void show_interstitial_if_due() {
        // After an ad at uptime 100, a request at 159 is refused and one at 160 goes through. The
        // first request of all has nothing to wait for.
        if (_last_interstitial && engine::uptime() - *_last_interstitial < interstitial_interval) {
            return report("onShowFailedCallback");
        }
        show_interstitial();
    }

    void show_video() {
        if (!open("Video_Ad")) return;
        // As a real rewarded video, it may not be left before its end, since leaving it earns the reward.
        _closable = false;
        build_video_ad(
            *_full_screen, translate, [this] { close(); },
            [this] {
                // From here on the Back key closes the ad; until then the key is taken but has no
                // effect.
                _closable = true;
                report("onADCompleteCallback");
            });
    }

private:
    // Returns whether a new overlay stands in _full_screen for the caller to build on. While an ad
    // is up, the request is dropped without a report and a pending fail_next is kept for the next
    // one.
    bool open(const char* name) {
        if (_full_screen) return false;
        if (std::exchange(fail_next, false)) {
            report("onShowFailedCallback");
            return false;
        }
        _full_screen = add_overlay(name, full_screen_order);
        // Set anew for each ad, since a video may have left it false; show_video() clears it again
        // after this.
        _closable = true;
        engine::input().divert_back_key(_full_screen, [this] {
            if (_closable) close();
        });
        ask_game("SEND_GAME_PAUSE");
        report("onShowSuccessCallback");
        return true;
    }

    void close() {
        if (!_full_screen) return;
        // The member is emptied before the overlay is destroyed, so a further close, from the Back
        // key or the ad's own button, finds nothing to do and the game is not told twice.
        std::exchange(_full_screen, {})->destroy();
        // In this order, so that the reward is paid into a game that moves and sounds.
        ask_game("SEND_GAME_LIVE");
        report("onADCloseCallback");
    }

    engine::Ref<engine::Object> _banner;
    engine::Ref<engine::Object> _full_screen;
    bool _closable = true;
    std::optional<double> _last_interstitial;
};

// The object is looked up at each call rather than captured, so a definition holds no pointer to
// it.
void define(const char* method, void (AdSdk::*action)()) {
    java::define(bridge_class, method, [action](const java::Arguments&) {
        (engine::per_run<AdSdk>().*action)();
        return java::Value();
    });
}

}  // namespace

void install_ad_sdk(Translate translate) {
    engine::per_run<AdSdk>().translate = std::move(translate);

    // The class name serves as the instance too, because the methods are defined under that name.
    java::define(bridge_class, "GetInstance", [](const java::Arguments&) { return bridge_class; });
    // House ads have nothing to set up, to log or to test.
    for (const char* method : {"initialize", "enableDebugOutput", "showTestPanel"}) {
        java::define(bridge_class, method, [](const java::Arguments&) { return java::Value(); });
    }
    define_journaled(analytics_journal, bridge_class, "reportCustomEvent");
    java::define(bridge_class, "setBannerLayoutGravity", [](const java::Arguments& arguments) {
        // Read when a banner is built, so a banner already showing stays where it is.
        engine::per_run<AdSdk>().banner_at_top = std::get<int>(arguments.at(0)) == gravity_top;
        return java::Value();
    });
    define("showBannerAd", &AdSdk::show_banner);
    define("hideBannerAd", &AdSdk::hide_banner);
    define("showInterstitialAd", &AdSdk::show_interstitial);
    define("showInterstitialAdWithTimeInterval", &AdSdk::show_interstitial_if_due);
    define("showVideoAd", &AdSdk::show_video);
}

void fail_next_ad() {
    engine::per_run<AdSdk>().fail_next = true;
}

}  // namespace platform::stand_in
