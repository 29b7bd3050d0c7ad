/*
 * Fills one cell of the menu list and passes its taps on. The list's message brings an index,
 * which the cell keeps and later uses to ask the menu for its check mark.
 */
#include "stall/menu/menu_page_pre.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/data/pictures.h"
#include "foundation/language/localized.h"
#include "foundation/save/save_data.h"
#include "stall/menu/menu_page_gloop.h"

namespace stall {

using namespace foundation;

Menu_Page_Pre::Menu_Page_Pre(Wiring wiring) : _wiring(std::move(wiring)) {
    on(foundation::Page_Gloop::Message_Syoki_Set, &Menu_Page_Pre::Message_Syoki_Set);
}

void Menu_Page_Pre::Message_Syoki_Set(int hai) {
    _menu_page_gloop_hai = hai;
    const int id = _wiring.menu_Page_Gloop->Get_sushi_nam(hai);
    const int pieces = _wiring.menu_Page_Gloop->Get_sushi_cnt(hai);
    // Locked sushi are not listed, so the level is not -1 and can index the price table.
    const int lv = SaveData::Instance().Sushi_Lv[id];
    _wiring.sushi_image->sprite = sushi_picture(id);
    _wiring.star_gloop->Syoki_Set(lv, false);
    _wiring.nedan->set_text(thousands(Game_Data::Price_Neta[id][lv]));
    _wiring.text_name->set_text(localized("Sushi_", id));
    _wiring.cnt->set_text("×" + thousands(pieces));
    _wiring.haikei_ng->set_active(pieces < Game_Data::Sushi_cnt_ijyou);
    show_check();
}

void Menu_Page_Pre::show_check() {
    _wiring.chk_obj->set_active(_wiring.menu_Page_Gloop->Get_chk(_menu_page_gloop_hai));
}

void Menu_Page_Pre::Btn_Ok() {
    play_se("Btn");
    // The mark is not redrawn here: Sushi_Set calls back into show_check on the active cells once
    // the menu has changed.
    _wiring.menu_Page_Gloop->Sushi_Set(_menu_page_gloop_hai);
}

}  // namespace stall
