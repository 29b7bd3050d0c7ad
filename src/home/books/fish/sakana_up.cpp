/*
 * Shows one caught fish from the save record and the game tables. Two indexes run through it:
 * `hai` is a place in Sakana_List and in the record's arrays, while the id found there is what the
 * game tables and pictures go by. Opening the detail also clears the fish's new mark, and closing
 * it has the book refresh itself.
 */
#include "home/books/fish/sakana_up.h"

#include <fmt/format.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/data/pictures.h"
#include "foundation/language/localized.h"
#include "foundation/ui/animation_tween.h"
#include "home/books/fish/sakana_manager.h"

namespace home {

using namespace foundation;

namespace {

// With a threshold of 10 and 7 caught it asks for 3 more; with 12 caught it still asks for 1.
std::string progress_text(int id, int lv, int caught) {
    if (lv == Game_Data::top_level) return localized("Lv_Max");
    // A level is only ever gained by a catch, so a count that has run past it still needs one.
    const int needed = std::max(1, Game_Data::Sakana_Lv_Cnt[id][lv] - caught);
    return localized("Ato") + std::to_string(needed) + localized("Lv_Up");
}

}  // namespace

void Kirimi::Syoki_Set(int sushi, int hai) {
    _wiring.kirimi_image->sprite = slice_picture(sushi);
    _wiring.text_cnt->set_text(
        fmt::format("×{}", Game_Data::Sushi_Kirimi[sushi].at(SaveData::Instance().Sakana_Lv[hai])));
    _wiring.text_name->set_text(localized("Sushi_", sushi));
}

void Sakana_Up::Syoki_Set(int hai) {
    SaveData& record = SaveData::Instance();
    const int id = Game_Data::Sakana_List.at(hai);
    const int lv = record.Sakana_Lv[hai];
    object().show();
    pop(object());
    record.Sakana_New[hai] = false;

    _wiring.sakana_Name->set_text(localized("Sakana_", id));
    show_fish(id);
    _wiring.star_gloop->Syoki_Set(lv, true);
    _wiring.text_omosa->set_text(fmt::format("×{}", Game_Data::Sakana_Omosa[id].at(lv)));
    _wiring.text_cnt->set_text(progress_text(id, lv, record.Sakana_Cnt[hai]));

    const int depth = Game_Data::Omori_List[id];
    _wiring.omori_Image->sprite = sinker_picture(depth);
    _wiring.text_sindo->set_text("〜" + thousands(Game_Data::Sakana_Sindo[depth]) + "m");

    const std::vector<int>& toppings = Game_Data::Sakana_Sushi_Get[id];
    // A card past the fish's last topping is hidden, so two toppings leave the third card off.
    for (size_t i = 0; i < _wiring.kirimi.size(); ++i) {
        _wiring.kirimi[i]->object().set_active(i < toppings.size());
        if (i < toppings.size()) _wiring.kirimi[i]->Syoki_Set(toppings[i], hai);
    }
}

// Small fry are not blown up to fill the room, or a sardine would look as large as a tuna.
void Sakana_Up::show_fish(int id) const {
    // Each side is doubled and then limited on its own: in a room of 100 by 50, a picture of 30 by
    // 20 becomes 60 by 40. The room was measured at construction, before this first overwrote the
    // object's size.
    engine::Image& image = *_wiring.sakana_image;
    image.sprite = fish_picture(id);
    const engine::Vec2 doubled = image.sprite->native_size() * 2;
    image.object().size = {std::min(doubled.x, _image_room.x), std::min(doubled.y, _image_room.y)};
}

void Sakana_Up::Btn_Exit() {
    play_se("Btn");
    object().hide();
    _wiring.sakana_Manager->Refresh();
}

}  // namespace home
