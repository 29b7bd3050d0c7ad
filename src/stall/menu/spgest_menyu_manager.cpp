/*
 * Fills the guest panel with a row for each entry of Gest_List whenever it opens, and refreshes
 * the rows' check marks by message, without rebuilding the list.
 */
#include "stall/menu/spgest_menyu_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "stall/menu/spgest_page_pre.h"

namespace stall {

using namespace foundation;

void SpGest_Page_Gloop::Btn_Put(int nam) {
    Page_Gloop::Btn_Put(nam);
    reset_Set(first_numbers(Game_Data::Gest_List.size()));
}

void SpGest_Page_Gloop::Menyu_Chk_Riset() {
    for (const auto& row : cells()) row->send(SpGest_Page_Pre::Serect_chk_message);
}

void SpGest_Menyu_Manager::Open() {
    object().show();
    _spGest_Page_Gloop->Btn_Put(0);
}

void SpGest_Menyu_Manager::Btn_Exit() {
    play_se("Btn");
    object().hide();
}

}  // namespace stall
