/*
 * Fills a guest's detail and its episodes from the save record. A level of -1 stands for a guest
 * not yet met, which hides the name and the bar and locks every episode.
 */
#include "home/books/guests/kyaku_up_manager.h"

#include <fmt/format.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/language/localized.h"
#include "foundation/ui/animation_tween.h"

namespace home {

using namespace foundation;

std::string known_guest_name(int hai) {
    return SaveData::Instance().Gest_Lv[hai] == -1 ? localized("SP_Null") : localized("SP_Name_", hai);
}

void Kyaku_Up_Manager::Syoki_Set(int hai) {
    // The base goes first: the episode cells that Btn_Put refills ask this manager which guest is
    // shown.
    Override_Kyaku_Sushi_List::Syoki_Set(hai);
    object().show();
    pop(object());
    _wiring.sushi_Hinto->hide();
    _wiring.kyaku_Up_Page_Gloop->Btn_Put(0);
    _wiring.text_name->set_text(known_guest_name(hai));
    show_satisfaction(hai);
}

void Kyaku_Up_Manager::show_satisfaction(int hai) const {
    const SaveData& record = SaveData::Instance();
    const int lv = record.Gest_Lv[hai];
    Slider_Bar& bar = *_wiring.spGest_slider_Bar;
    bar.object().set_active(lv != -1);
    if (lv == -1) return;
    // At the top level the bar is simply 1 of 1 and the tables are not read. Below it, 4 gathered
    // of 10 fills the bar to 4 of 10.
    const bool full = lv == Game_Data::top_level;
    bar.Syoki_Set(static_cast<float>(full ? 1 : Game_Data::Gest_Bar_Max[hai][lv]));
    bar.Set_Cnt(static_cast<float>(full ? 1 : record.Gest_Bar[hai]));
}

void Kyaku_Up_Manager::Btn_Exit() {
    play_se("Btn");
    object().hide();
}

Kyaku_Up_Page_Pre::Kyaku_Up_Page_Pre(Wiring wiring) : _wiring(std::move(wiring)) {
    on(foundation::Page_Gloop::Message_Syoki_Set, &Kyaku_Up_Page_Pre::Message_Syoki_Set);
}

void Kyaku_Up_Page_Pre::Message_Syoki_Set(int story) {
    const int guest = _wiring.kytaku_Up_Managaer->Get_kyaku_hai();
    // A guest at level 2 has stories 0 to 2 open, numbered 1 to 3 on the cells.
    const bool locked = SaveData::Instance().Gest_Lv[guest] < story;
    _wiring.lock->set_active(locked);
    _wiring.text->set_text(locked ? "" : localized(fmt::format("SP_Story_{}_{}", guest, story)));
    _wiring.number->set_text(std::to_string(story + 1));
}

}  // namespace home
