/*
 * Runs the departure panel around one value, `_omori`, which is sinker, depth and index into the
 * price table alike. Each step to another depth refills the whole panel from it. A start then
 * either pays and sails, or, for a player too poor for the shallowest depth, asks first and sails
 * free after a video. Both ways end in turi_go, which records the sinker before the scene changes.
 */
#include "fishing/departure/turi_start_manager.h"

#include <fmt/format.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/data_manager.h"
#include "foundation/language/localized.h"
#include "foundation/save/save_data.h"
#include "publisher/ads/ad_mob_manager.h"

namespace fishing {
namespace {

using namespace foundation;

constexpr int free_trip_reward_id = 5;

constexpr engine::Message free_trip_answer{"Massage_Btn_Down"};
constexpr engine::Message free_trip_watched{"Message_Ad_housyu"};

}  // namespace

void TuriStart_Page_Gloop::Btn_Put(int nam) {
    Page_Gloop::Btn_Put(nam);
    std::vector<int> fishes;
    for (const int id : Game_Data::Sakana_List) {
        // Keeps the fish whose sinker is `nam`; those never landed stay in the list as `uncaught`,
        // so the player still sees how many live there.
        if (Game_Data::Omori_List[id] == nam) fishes.push_back(id_if_caught(id));
    }
    reset_Set(std::move(fishes));
}

TuriStart_Manager::TuriStart_Manager(Wiring wiring)
    : _wiring(std::move(wiring)), _omori(SaveData::Instance().Serect_Omori) {
    on(free_trip_answer, &TuriStart_Manager::Massage_Btn_Down);
    // A free trip goes to depth 0 and skips pay_for_trip, which only the paid branch of Btn_Start
    // calls.
    on(free_trip_watched, [this] { turi_go(0); });
    _wiring.canvas->hide();
}

void TuriStart_Manager::Open() {
    _wiring.canvas->show();
    fill();
}

void TuriStart_Manager::step(int by) {
    if (_omori + by < 0 || _omori + by >= Game_Data::Omori_Max) return;
    play_se("Btn");
    _omori += by;
    fill();
}

void TuriStart_Manager::fill() {
    _wiring.image_omori->sprite = sinker_picture(_omori);
    _wiring.text_m->set_text(fmt::format("{}〜{}m", localized("Sindo"), Game_Data::Sakana_Sindo.at(_omori)));
    _wiring.text_money->set_text(price_text(price()));
    _wiring.turiStart_Page_Gloop->Btn_Put(_omori);
    _wiring.btn_L->set_active(_omori > 0);
    // The boat's level is the deepest depth within reach: at level 2 the right arrow shows at
    // depths 0 and 1 and is gone at 2.
    _wiring.btn_R->set_active(_omori < SaveData::Instance().Hune_Lv);
    if (free_trip_on_offer()) {
        _wiring.btn_start.show("Btn_Ad_Omori", true);
    } else {
        _wiring.btn_start.show(affordable() ? "Btn_TuriGo" : "Btn_TuriNo", affordable());
    }
}

int TuriStart_Manager::price() const {
    return Game_Data::Price_Omori.at(_omori);
}

bool TuriStart_Manager::affordable() const {
    return SaveData::Instance().My_Money >= price();
}

void TuriStart_Manager::Btn_Start() {
    if (free_trip_on_offer()) {
        _mesageWindow.open(*this, free_trip_answer, localized("Btn_Ad_Omori_M"), {"Btn_No", "Btn_Yes"});
    } else if (affordable()) {
        play_se("Btn");
        pay_for_trip(price());
        turi_go(_omori);
    }
}

void TuriStart_Manager::Btn_Exit() {
    play_se("Btn");
    _wiring.canvas->hide();
}

void TuriStart_Manager::Massage_Btn_Down(int nam) {
    play_se("Btn");
    _mesageWindow.close_newest();
    // Answers count from 0 in the order of the window's buttons, so 1 is "Btn_Yes".
    if (nam != 1) return;
    if (const auto ads = publisher::AdMobManager::find(); ads->Get_Reword_chk()) {
        ads->Reword_Move_Start(object(), free_trip_watched, free_trip_reward_id);
    } else {
        // With no video ready, the player who agreed sails free all the same.
        turi_go(0);
    }
}

void TuriStart_Manager::turi_go(int omori) {
    // Locks the home screen first, so no further tap lands while the scene is changing.
    _wiring.lock_home();
    SaveData::Instance().Serect_Omori = omori;
    _wiring.canvas->hide();
    Data_Manager::ScreenChange(scenes::fishing);
}

}  // namespace fishing
