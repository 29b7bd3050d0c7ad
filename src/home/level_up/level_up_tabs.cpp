/*
 * Shows the level-up tabs and sells the levels. LevelUpTab runs the sale and reads the level
 * straight from SaveData, while Lv_Yatai and Lv_Hune supply the picture, the columns and the
 * change to the home screen.
 */
#include "home/level_up/level_up_tabs.h"

#include <fmt/format.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/data/pictures.h"
#include "foundation/ui/animation_tween.h"
#include "home/main/main_manager.h"
#include "home/main/my_money_manager.h"

namespace home {

using namespace foundation;

void LevelUpTab::syoki_set(bool move_chk) {
    _parts.image->sprite = picture(level());
    _parts.star_Gloop->Syoki_Set(level(), move_chk);
    fill_column(0, level());
    if (at_top()) {
        clear_next_column();
        for (const auto& arrow : _parts.yajiObj) arrow->hide();
        _parts.button->show_top_level();
    } else {
        fill_column(1, level() + 1);
        _parts.button->show_price(nedan());
        Money_chk();
    }
}

bool LevelUpTab::can_buy() const {
    // The top level must be ruled out first, because nedan() reads the price at level() + 1. With
    // five prices, level 4 is the top and index 5 would lie past the end.
    return !at_top() && SaveData::Instance().My_Money >= nedan();
}

void LevelUpTab::Money_chk() {
    _parts.button->set_live(can_buy());
}

void LevelUpTab::Btn_LvUp() {
    if (!can_buy()) return;
    // Paid before the level rises, because nedan() depends on the level: after the increment it
    // would charge for the level beyond.
    change_money(-nedan());
    ++level();
    for (const char* effect : {"Btn", "Okane_Regi", "Kurakar", "Lv_Up"}) play_se(effect);
    _parts.particleSystem->play();
    show_new_level();
    syoki_set(true);
}

// The base copies the parts before `wiring` is moved from, since bases are initialised before
// members.
Lv_Yatai::Lv_Yatai(Wiring wiring)
    : LevelUpTab(wiring.parts, &SaveData::Mise_Lv, Game_Data::Price_YataiLvUp), _wiring(std::move(wiring)) {}

engine::Sprite Lv_Yatai::picture(int level) const {
    return yatai_picture(level);
}

void Lv_Yatai::fill_column(size_t column, int level) {
    _wiring.text_sara[column]->set_text(std::to_string(Game_Data::Sara_Max.at(level)));
    _wiring.text_isu[column]->set_text(std::to_string(Game_Data::Isu_Max.at(level)));
    // The table counts from 0 and the display from 1, so a stored 2 is shown as ★3.
    _wiring.text_sushi[column]->set_text(fmt::format("★{}", Game_Data::Yatai_Sushi_Lv_Max.at(level) + 1));
}

void Lv_Yatai::clear_next_column() {
    for (const auto& row : {_wiring.text_sara, _wiring.text_isu, _wiring.text_sushi}) row[1]->set_text("");
}

void Lv_Yatai::show_new_level() {
    pop(parts().image->object());
    parts().main_Manager->LvUp_Yatai();
}

Lv_Hune::Lv_Hune(Wiring wiring)
    : LevelUpTab(wiring.parts, &SaveData::Hune_Lv, Game_Data::Price_HuneLvUp), _wiring(std::move(wiring)) {}

engine::Sprite Lv_Hune::picture(int level) const {
    return hune_picture(level);
}

void Lv_Hune::fill_column(size_t column, int level) {
    _wiring.omoriImage[column]->sprite = sinker_picture(level);
    _wiring.text_sindo[column]->set_text(fmt::format("〜{}m", Game_Data::Sakana_Sindo.at(level)));
    _wiring.text_omosa[column]->set_text(std::to_string(Game_Data::Hune_Omosa_Lv.at(level)));
}

void Lv_Hune::clear_next_column() {
    // A picture cannot be blanked with an empty text, so its object is hidden.
    _wiring.omoriImage[1]->object().hide();
    for (const auto& row : {_wiring.text_sindo, _wiring.text_omosa}) row[1]->set_text("");
}

void Lv_Hune::show_new_level() {
    Animation_Tween::Poyon_Start(parts().image->object(), 1.7F, picture_scale, 0.1F);
    parts().main_Manager->LvUp_Hune();
    _wiring.hune_yure->Hune_Set();
}

}  // namespace home
