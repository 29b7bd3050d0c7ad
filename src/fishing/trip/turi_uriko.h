#pragma once

#include <functional>

#include "engine/draw/animator.h"
#include "foundation/ui/message_window.h"

namespace fishing {

enum class Offer { boat, stamina };

/// The vendor, who rows up to offer an extra boat or more casts for a video.
class Turi_Uriko : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> hune_ad_obj;
        engine::Vec2 target_ad_R;  ///< Off the screen.
        engine::Vec2 target_ad_L;  ///< Where she stops.
        engine::Ref<engine::Animator> uriko_animator;
        engine::Ref<engine::Animator> player_animator;
        std::function<void(Offer)> on_granted;
        /// The player declined, or the video could not be shown.
        std::function<void()> on_no_deal;
    };
    explicit Turi_Uriko(Wiring wiring);

    void uriko_move_in(Offer offer);
    /// Sends her off for good: an offer that is under way comes to nothing.
    void dismiss();

private:
    void ask(Offer offer);
    void answer(Offer offer, int button);
    void announce_reward(Offer offer);
    void confirm_reward(Offer offer);
    engine::Tween row_to(engine::Vec2 place);

    Wiring _wiring;
    foundation::OpenWindows _mesageWindow;
    engine::Tween _rowing;
    bool _dismissed = false;
};

}  // namespace fishing
