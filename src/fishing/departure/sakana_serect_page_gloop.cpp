/*
 * Fills the picker with every fish, uncaught ones masked, and passes a pick on to the
 * confirmation. The chosen id also goes into the shared game state, where the badge of the trip
 * reads it.
 */
#include "fishing/departure/sakana_serect_page_gloop.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"

namespace fishing {

using namespace foundation;

void Sakana_Serect_Page_Gloop::Open() {
    _turi_start->object().hide();
    Btn_Put(0);
}

void Sakana_Serect_Page_Gloop::Btn_Put(int nam) {
    Page_Gloop::Btn_Put(nam);
    std::vector<int> fishes;
    std::ranges::transform(Game_Data::Sakana_List, std::back_inserter(fishes), id_if_caught);
    reset_Set(std::move(fishes));
}

void Sakana_Serect_Page_Gloop::Sakana_Serect(int nam) {
    _turi_start->object().show();
    _turi_start->Sakana_Set(nam);
    Game_Data::state().Serect_Sakana = nam;
}

void Sakana_Serect_Page_Pre::Message_Syoki_Set(int sakana) {
    Sakana_Page_Pre::Message_Syoki_Set(sakana);
    _sakana = sakana;
    // Set both ways, since a cell may be given another fish later. With the button gone for
    // `uncaught`, Btn_OK passes on real ids only.
    _wiring.btn_obj->set_active(sakana != uncaught);
}

void Sakana_Serect_Page_Pre::Btn_OK() {
    play_se("Btn");
    _wiring.sakana_Serect_Page_Gloop->Sakana_Serect(_sakana);
}

}  // namespace fishing
