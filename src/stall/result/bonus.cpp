/*
 * Shows the bonus of the day that the newest stamp stands for, and pays it when the player
 * collects. The amount is read once in Syoki_Set and kept in _bonus for Btn_Exit. Leaving waits
 * for the counting texts, and then goes home, with or without an ad.
 */
#include "stall/result/bonus.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/data_manager.h"
#include "foundation/language/localized.h"
#include "foundation/save/save_data.h"
#include "foundation/ui/animation_tween.h"
#include "stall/day/tyudan_manager.h"

namespace stall {
namespace {

using namespace foundation;

constexpr int interstitial_id = 2;

}  // namespace

void Bonus::Syoki_Set() {
    const SaveData& record = SaveData::Instance();
    _bonus = Game_Data::day(record.My_Stamp).bonus;
    play_se("Se_Reza_2");
    throw_confetti_soon(_wiring.particle);
    object().show();
    pop(*_wiring.body);
    turn_letters_in(*_wiring.caption);
    _wiring.text_bonus->set_text(thousands(_bonus));
    _wiring.text_syoji->set_text(thousands(record.My_Money));
}

void Bonus::Btn_Exit() {
    // Hidden first, so that a second press cannot pay the bonus again.
    _wiring.btn_exit->hide();
    pay(_bonus, *_wiring.text_bonus, *_wiring.text_syoji).on_complete([this] {
        leave_cleared_day(interstitial_id);
    });
    // Runs right after the money is added, without waiting for the tween. Result passed the bonus
    // still to come here; now nothing is left, hence 0.
    _wiring.tyudan_Manager->settle(0);
}

void Bonus::Ad_Interstitial_End() {
    Data_Manager::ScreenChange(scenes::home);
}

}  // namespace stall
