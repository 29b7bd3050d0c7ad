/*
 * Confirms a target-fish trip and carries it out. Sakana_Set derives sinker and price from the
 * fish and must run before a start, Btn_Start plays the video, and its end message starts the
 * rest, takes the price and changes the scene. Nothing is charged before that message arrives.
 */
#include "fishing/departure/turi_start.h"

#include "fishing/departure/rest_clock.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/data_manager.h"
#include "foundation/save/save_data.h"
#include "publisher/ads/ad_mob_manager.h"

namespace fishing {
namespace {

using namespace foundation;
using publisher::AdMobManager;

constexpr int target_fish_reward_id = 6;

constexpr engine::Message video_watched{"Ad_Move_End"};

}  // namespace

Turi_Start::Turi_Start(Wiring wiring) : _wiring(std::move(wiring)) {
    on(video_watched, &Turi_Start::Ad_Move_End);
    // Either failure arms the button again, so the player can retry after a video that didn't run.
    for (const auto failure : {AdMobManager::Ad_Move_NoAd, AdMobManager::Ad_Move_Ng})
        on(failure, [this] { _btn_chk = true; });
}

void Turi_Start::Sakana_Set(int nam) {
    _omori = Game_Data::Omori_List.at(nam);
    _price = Game_Data::Price_Omori.at(_omori);
    _btn_chk = SaveData::Instance().My_Money >= _price;
    show_fish(*_wiring.sakana_image, nam, _wiring.haba);
    _wiring.image_omori->sprite = sinker_picture(_omori);
    _wiring.text_money->set_text(price_text(_price));
    _wiring.btn_start.show(_btn_chk ? "Btn_ad_turi" : "Btn_TuriNo", _btn_chk);
}

void Turi_Start::Btn_Start() {
    // Reads and clears the flag in one step, so a second tap cannot start another video while the
    // first is pending.
    if (!std::exchange(_btn_chk, false)) return;
    play_se("Btn");
    AdMobManager::find()->Reword_Move_Start(object(), video_watched, target_fish_reward_id);
}

void Turi_Start::Btn_Exit() {
    play_se("Btn");
    object().hide();
}

void Turi_Start::Ad_Move_End() {
    SaveData& record = SaveData::Instance();
    Game_Data::state().Serect_Ad = true;
    record.Sakana_Serect_Time = ticks_of(engine::now());
    pay_for_trip(_price);
    _wiring.lock_home();
    record.Serect_Omori = _omori;
    Data_Manager::ScreenChange(scenes::fishing);
}

}  // namespace fishing
