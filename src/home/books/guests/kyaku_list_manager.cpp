/*
 * Connects the guest book's cells to the detail. The list sends each cell a position, the cell
 * draws that guest from the save record, and a press passes the position on through the manager.
 */
#include "home/books/guests/kyaku_list_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/pictures.h"
#include "home/books/guests/kyaku_up_manager.h"

namespace home {

using namespace foundation;

Kyaku_List_Manager::Kyaku_List_Manager(const Wiring& wiring)
    : Book(wiring.cover, wiring.kyaku_Up_Manager->object()), _kyaku_Up_Manager(wiring.kyaku_Up_Manager) {}

void Kyaku_List_Manager::Kyaku_Up(int hai) {
    _kyaku_Up_Manager->Syoki_Set(hai);
}

Kyaku_List_Page_Pre::Kyaku_List_Page_Pre(Wiring wiring) : _wiring(std::move(wiring)) {
    on(foundation::Page_Gloop::Message_Syoki_Set, &Kyaku_List_Page_Pre::Message_Syoki_Set);
}

void Kyaku_List_Page_Pre::Message_Syoki_Set(int hai) {
    const SaveData& record = SaveData::Instance();
    _hai = hai;
    _wiring.kyakuImage->sprite = guest_portrait(hai, record.Gest_Lv[hai] != -1);
    _wiring.text_name->set_text(known_guest_name(hai));
    _wiring.newObj->set_active(record.Gest_New[hai]);
}

void Kyaku_List_Page_Pre::Btn_Ok() {
    play_se("Btn");
    _wiring.kyaku_List_Manager->Kyaku_Up(_hai);
    // The mark is cleared in the record and on the cell together, because closing the detail does
    // not redraw the list.
    SaveData::Instance().Gest_New[_hai] = false;
    _wiring.newObj->hide();
}

}  // namespace home
