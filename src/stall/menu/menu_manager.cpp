/*
 * Switches the panels for opening the stall on and off, refilling the menu list each time it is
 * shown and offering the guest button once the record's flag allows it.
 */
#include "stall/menu/menu_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/save/save_data.h"
#include "stall/menu/menu_page_gloop.h"
#include "stall/menu/spgest_menyu_manager.h"

namespace stall {

using namespace foundation;

void Menu_Manager::Syoki_Set() {
    _wiring.canvas->show();
    object().show();
    _wiring.menu_Page_Gloop->Btn_Put(0);
    _wiring.btn_SpGS->set_active(SaveData::Instance().Tu_M_SpGs);
}

void Menu_Manager::Btn_Exit() {
    play_se("Btn");
    _wiring.canvas->hide();
}

void Menu_Manager::Btn_Gest() {
    play_se("Btn");
    _wiring.spGest_Menyu_Manager->Open();
}

// Hides both panels as well as the canvas they share, so that showing the canvas again does not
// bring back a guest panel left open.
void MiseOpen_Manager::Close() {
    _wiring.canvas->hide();
    _wiring.menu_Manager->object().hide();
    _wiring.spGest_Menyu_Manager->hide();
}

void MiseOpen_Manager::Btn_Exit() {
    play_se("Btn");
    Close();
}

}  // namespace stall
