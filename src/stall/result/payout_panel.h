#pragma once

#include "engine/draw/particles.h"
#include "engine/draw/text.h"
#include "publisher/ads/ad_mob_manager.h"

namespace stall {

/// What the result and the bonus panel do alike: pay an amount in, celebrate, and lead out of the stall.
class PayoutPanel : public engine::Component {
protected:
    PayoutPanel() { on(publisher::AdMobManager::Ad_Interstitial_End, &PayoutPanel::Ad_Interstitial_End); }

    /// Adds the amount to the player's money at once. The two texts follow by the end of the tween.
    static engine::Tween pay(int amount, engine::Text& amount_text, engine::Text& money_text);
    void throw_confetti_soon(engine::Ref<engine::Particles> confetti);

    /// Leaves by way of an interstitial, once the player has come far enough to be shown one.
    void ad_inter(int id);
    /// The same after a met target, when a review request takes the place of the ad.
    void leave_cleared_day(int id);
    /// Leaves the stall.
    virtual void Ad_Interstitial_End() = 0;
};

}  // namespace stall
