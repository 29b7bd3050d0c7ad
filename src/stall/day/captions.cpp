/*
 * Plays the captions at both ends of the day. Each start method shows its object, which the
 * routine hides again at its end. Just before that the routine reports to Sushi_Manager, which
 * opens the stall or moves on to overtime or the result.
 */
#include "stall/day/captions.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/save/save_data.h"
#include "foundation/ui/animation_tween.h"
#include "stall/day/sushi_manager.h"
#include "stall/day/today.h"

namespace stall {

using namespace foundation;

void Mokuhyou_Day::Syoki_set() {
    const int ordinary = today().customers;
    const int guests = Game_Data::state().Mise_Gest_Cnt;
    // The card is for the day about to be played: with My_Stamp at 4 it shows day 5.
    _wiring.card.show(SaveData::Instance().My_Stamp + 1, std::to_string(ordinary + guests));
    _wiring.text_ordinary->set_text(std::to_string(ordinary));
    _wiring.text_guests->set_text(std::to_string(guests));
}

void GameStart::Game_Start() {
    object().show();
    start_routine(play());
}

engine::Routine GameStart::play() {
    _wiring.mokuhyou_Day->Syoki_set();
    _wiring.caption->object().hide();
    co_await engine::real_seconds(2);
    _wiring.mokuhyou_Day->object().hide();
    _wiring.caption->object().show();
    play_se("Sushi_start");
    co_await bounce_letters_in(*_wiring.caption);
    co_await engine::seconds(1);
    _wiring.sushi_Manager->Start_End();
    object().hide();
}

void GameEnd::Game_End_Start() {
    object().show();
    start_routine(play());
}

engine::Routine GameEnd::play() {
    co_await bounce_letters_in(*_wiring.caption);
    co_await engine::seconds(1);
    _wiring.sushi_Manager->End_start_end();
    object().hide();
}

}  // namespace stall
