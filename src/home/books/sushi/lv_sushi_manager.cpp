/*
 * Runs the sushi book: a cell draws its sushi and opens the detail, and the manager remembers that
 * cell. When the detail closes, it calls back so that just this cell and the summary are redrawn.
 */
#include "home/books/sushi/lv_sushi_manager.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/pictures.h"
#include "home/books/sushi/sushi_up.h"

namespace home {

using namespace foundation;

// A locked sushi counts as -1, and the division drops the fraction: levels 3, 2 and -1 average 1.
// The cast keeps the division signed, as a negative sum would otherwise turn into a huge unsigned
// number.
int All_Sushi::average_level() const {
    int sum = 0;
    for (const int sushi : Game_Data::Sushi_List) sum += SaveData::Instance().Sushi_Lv[sushi];
    const int average = sum / static_cast<int>(Game_Data::Sushi_List.size());
    engine::log::info("寿司LV平均：" + std::to_string(average));
    return average;
}

Lv_Sushi_Manager::Lv_Sushi_Manager(Wiring wiring)
    : Book(wiring.cover, wiring.sushi_Up->object()), _wiring(std::move(wiring)) {}

void Lv_Sushi_Manager::Sushi_Up(int hai, Sushi_Page_Pre& sushi_pre) {
    _wiring.sushi_Up->object().show();
    _wiring.sushi_Up->Syoki_Set(hai, false);
    _sushi_pre = sushi_pre;
}

// Needs an earlier Sushi_Up, which sets the cell to redraw.
void Lv_Sushi_Manager::Refresh() {
    _sushi_pre->Refresh();
    _wiring.summary->Refresh(false);
}

Sushi_Page_Pre::Sushi_Page_Pre(Wiring wiring) : _wiring(std::move(wiring)) {
    on(foundation::Page_Gloop::Message_Syoki_Set, &Sushi_Page_Pre::Message_Syoki_Set);
}

void Sushi_Page_Pre::Message_Syoki_Set(int hai) {
    _hai = hai;
    Refresh();
}

void Sushi_Page_Pre::Refresh() {
    const SaveData& record = SaveData::Instance();
    const int lv = record.Sushi_Lv[_hai];
    _btn_chk = lv != -1;
    _wiring.face.show(_btn_chk ? sushi_picture(_hai) : engine::sprite("Sprite/Sushi/Sushi_null"), lv,
                      record.Sushi_New[_hai]);
    _wiring.face.star_gloop->object().set_active(_btn_chk);
}

// A press on a locked sushi does nothing, but the tutorial calls Sushi_Open directly and passes
// this check by.
void Sushi_Page_Pre::Btn_Ok() {
    if (_btn_chk) Sushi_Open();
}

void Sushi_Page_Pre::Sushi_Open() {
    play_se("Btn");
    _wiring.lv_Sushi_Manager->Sushi_Up(_hai, *this);
}

}  // namespace home
