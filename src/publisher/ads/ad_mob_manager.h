#pragma once

#include <string>

#include "engine/core/object.h"

namespace publisher {

/// Where the game's screens ask for ads. It answers with messages, without an argument, to the object that
/// asked.
class AdMobManager : public engine::Component {
public:
    static constexpr const char* tag = "AdMobManager";

    /// The answers that every caller may receive, besides the reward message that it names.
    static constexpr engine::Message Ad_Move_Close{"Ad_Move_Close"};
    static constexpr engine::Message Ad_Move_Ng{"Ad_Move_Ng"};
    static constexpr engine::Message Ad_Move_NoAd{"Ad_Move_NoAd"};
    static constexpr engine::Message Ad_Interstitial_End{"Ad_Interstitial_End"};

    struct Wiring {
        engine::Ref<engine::Object>
            ad_load_obj;  ///< Shown while an interstitial is asked for. May be absent.
    };
    explicit AdMobManager(Wiring wiring) : _ad_load_obj(std::move(wiring.ad_load_obj)) {}

    /// The run's facade, by its tag.
    static engine::Ref<AdMobManager> find();

    /// Shows a rewarded video. The answer is `reward_message` and then `Ad_Move_Close` once it is closed,
    /// `Ad_Move_Ng` when it cannot be shown, or `Ad_Move_NoAd` at once when there is none. A newer request
    /// takes over the answers to an older one. The id only tells the analytics who asked.
    void Reword_Move_Start(engine::Ref<engine::Object> caller, engine::Message reward_message, int id);
    /// Whether a video is ready. When none is, new ads have been asked for.
    bool Get_Reword_chk();

    /// Answers `Ad_Interstitial_End` before it returns: the caller goes on beneath the ad.
    void Interstitial_Show(const engine::Ref<engine::Object>& caller, int id);

    // The ad SDK loads its next ad by itself.
    void RequestAndLoadRewardedAd() {}
    void RequestAndLoadInterstitialAd() {}

    void Banner_Show(int id);
    void Banner_Hide();
    void Banner_Destroy() { Banner_Hide(); }

private:
    void created() override { object().keep(); }
    void start() override { show_loading(false); }

    void pay_reward();
    void answer(engine::Message message) const;
    void show_loading(bool shown) const;

    engine::Ref<engine::Object> _ad_load_obj;
    engine::Ref<engine::Object> _reword_call_obj;
    engine::Message _reword_message = Ad_Move_Close;
};

}  // namespace publisher
