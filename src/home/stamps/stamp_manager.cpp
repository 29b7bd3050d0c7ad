/*
 * Fills the stamp card with a run of days chosen from the number of stamps, and remembers which
 * field holds the newest one, so that opening the card can pop it. A field that is pressed hands
 * its day to the target card, which then shows that day's customers without the button that leads
 * on to the menu.
 */
#include "home/stamps/stamp_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/save/save_data.h"
#include "foundation/ui/animation_tween.h"
#include "foundation/ui/kit.h"

namespace home {

using namespace foundation;

void Mokuhyou::Syoki_Set(int stamp_hai, bool btn_next) {
    _wiring.card.show(stamp_hai, "×" + std::to_string(Game_Data::day(stamp_hai).customers));
    _wiring.btn_next->set_active(btn_next);
}

void Stamp::Syoki_Set(int waku, bool stamp, int day) {
    _stamp_hai = day;
    _wiring.waku->sprite = kit::picture("Stamp_Frame_" + std::to_string(waku));
    _wiring.stamp->set_active(stamp);
    _wiring.text->set_text(stall::day_name(day));
}

void Stamp::Poyon_Start() {
    pop(*_wiring.stamp);
}

void Stamp::Btn_Ok() {
    play_se("Btn");
    _wiring.mokuhyou->Syoki_Set(_stamp_hai, false);
}

// A row is 5 fields, and the integer division goes back to the start of one: 13 stamps give 13 / 5
// * 5 = 10, so the card shows days 10 to 19. Beyond `last_card` the first field stays there, as a
// later start would read past the end of `Stamp_List`.
int first_stamp_shown(int stamps) {
    constexpr int row = Stamp_Manager::fields / 2;
    constexpr int last_card = std::ssize(Game_Data::Stamp_List) - Stamp_Manager::fields;
    return stamps > last_card ? last_card : stamps / row * row;
}

void Stamp_Manager::syoki_set() {
    const int stamps = SaveData::Instance().My_Stamp;
    for (int field = 0; field < fields; ++field) {
        const int day = first_stamp_shown(stamps) + field;
        if (day == stamps) _poyon_hai = field;
        // Days count from 0 and the newest is stamped too, so with `My_Stamp` at 0 the first field
        // already has its stamp.
        _stamp.at(field)->Syoki_Set(Game_Data::Stamp_List.at(day), day <= stamps, day);
    }
}

}  // namespace home
