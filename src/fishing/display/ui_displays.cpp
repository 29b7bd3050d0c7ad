/*
 * Draws the trip's load, stamina and hooks. These displays keep no counts of their own: callers
 * pass the new number, and `chk` says whether the change should pop.
 */
#include "fishing/display/ui_displays.h"

#include <fmt/format.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/data/pictures.h"
#include "foundation/save/save_data.h"
#include "foundation/ui/animation_tween.h"

namespace fishing {
namespace {

using namespace foundation;

constexpr engine::Color full_color{1, 0, 0, 1};

}  // namespace

void UI_Omosa::Omosa_Hune(int omosa, bool chk) {
    show_load(*_wiring.text_hune_omosa, omosa, Game_Data::Hune_Omosa_Lv.at(SaveData::Instance().Hune_Lv),
              chk);
}

void UI_Omosa::Omosa_Hune_Max() {
    // show_load sets only the text, so the colour outlasts later updates of the number.
    _wiring.text_hune_omosa->color = full_color;
}

void UI_Omosa::Omosa_Tuika(int omosa, bool chk) {
    show_load(*_wiring.text_tuika_omosa, omosa, Game_Data::Tuika_Omosa_Lv.at(SaveData::Instance().Hune_Lv),
              chk);
}

void UI_Omosa::Omosa_Tuika_Max() {
    _wiring.text_tuika_omosa->color = full_color;
}

void UI_Omosa::show_load(engine::Text& text, int omosa, int capacity, bool chk) {
    text.set_text(fmt::format("×{}/{}", omosa, capacity));
    if (chk) pop(object());
}

void UI_Tairyoku::change(int icon, const engine::Sprite& picture) {
    // Icons count from 0. Going from 5 to 4 casts passes 4 and spends the fifth rice ball; going
    // back to 5 passes 5 - 1 = 4 and refills the same one.
    engine::Image& onigiri = *_wiring.onigiri_obj.at(icon);
    onigiri.sprite = picture;
    pop(onigiri.object());
    play_se("Poyo");
}

void UI_Turibari::created() {
    // The departure stored this sinker before the scene changed.
    _wiring.omori_image->sprite = sinker_picture(SaveData::Instance().Serect_Omori);
}

void UI_Turibari::Turibari(int cnt, bool chk) {
    _wiring.text_turibari->set_text(fmt::format("×{}", cnt));
    if (chk) pop(object());
}

}  // namespace fishing
