/*
 * Holds the steps shared by the result and bonus panels: paying, confetti and the way out. Both
 * ways out end in Ad_Interstitial_End, called directly or by the ad's message, so a subclass
 * writes its exit once.
 */
#include "stall/result/payout_panel.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/data/kihon.h"
#include "foundation/save/save_data.h"
#include "foundation/ui/animation_tween.h"
#include "publisher/ads/ad_mob_manager.h"

namespace stall {

using namespace foundation;

// The save holds the new sum before the texts start to count. The returned tween is that of the
// money text, so callers can hang their next step on it.
engine::Tween PayoutPanel::pay(int amount, engine::Text& amount_text, engine::Text& money_text) {
    constexpr float count_seconds = 0.5F;
    int& money = SaveData::Instance().My_Money;
    const int before = money;
    add_to(money, amount);
    play_se("Okane_Get");
    count_text(amount_text, amount, 0, count_seconds);
    return count_text(money_text, before, money, count_seconds);
}

void PayoutPanel::throw_confetti_soon(engine::Ref<engine::Particles> confetti) {
    after_real(1, [confetti = std::move(confetti)] {
        play_se("Kurakar");
        confetti->play();
    });
}

void PayoutPanel::ad_inter(int id) {
    // A player exactly at Inter_On_Lv still sees no ad and leaves at once.
    if (SaveData::Instance().My_Stamp <= Game_Data::Inter_On_Lv) return Ad_Interstitial_End();
    publisher::AdMobManager::find()->Interstitial_Show(object(), id);
}

void PayoutPanel::leave_cleared_day(int id) {
    Kihon::state().Review_Chk ? Ad_Interstitial_End() : ad_inter(id);
}

}  // namespace stall
