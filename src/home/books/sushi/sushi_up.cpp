/*
 * Shows one sushi's detail and sells its next level. Syoki_Set redraws everything for a sushi and
 * ends by deciding whether a level can be bought, leaving the answer and the price in `_btn_chk`
 * and `_lvup_nedan`. Btn_LvUp relies on those two, changes the record, and calls Syoki_Set again
 * to show the result. Closing the detail tells the book to redraw its cell and summary.
 */
#include "home/books/sushi/sushi_up.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/analytics.h"
#include "foundation/data/pictures.h"
#include "foundation/flow/lesson.h"
#include "foundation/language/localized.h"
#include "foundation/ui/animation_tween.h"
#include "home/books/sushi/lv_sushi_manager.h"
#include "home/main/my_money_manager.h"

namespace home {

using namespace foundation;

namespace {

bool all_sushi_at_top_level(const SaveData& record) {
    return std::ranges::all_of(Game_Data::Sushi_List,
                               [&](int sushi) { return record.Sushi_Lv[sushi] == Game_Data::top_level; });
}

// Reached from the purchase of the very last level. After it no sushi can be bought up any
// further, so it does not come round again by that way.
void award_trophy(SaveData& record) {
    record.Tutorial_Nam = lesson::all_sushi_at_top;
    record.Gest_Ending_New = true;
    lesson::call();
    engine::log::info("アナリティクス：Trophy_Sushi");
    report({"Trophy", "Sushi", true});
}

void fill(const Sushi_Up::Syousai& line, int sushi, int lv) {
    line.text_neta_cnt->set_text(fmt::format("×{}", Game_Data::Sushi_Sakana_Cnt[sushi][lv]));
    line.text_nedan->set_text(thousands(Game_Data::Price_Neta[sushi][lv]));
}

}  // namespace

void Sushi_Up::Syoki_Set(int hai, bool star) {
    SaveData& record = SaveData::Instance();
    pop(object());
    _hai = hai;
    record.Sushi_New[hai] = false;
    for (const auto& image : _wiring.sushi_Image) image->sprite = sushi_picture(hai);
    for (const auto& image : _wiring.neta_image) image->sprite = slice_picture(hai);
    _wiring.text_name->set_text(localized("Sushi_", hai));
    // The stars get the level as recorded, -1 included; the tables below are read with a level of
    // at least 0.
    _wiring.star_gloop->Syoki_Set(record.Sushi_Lv[hai], star);

    // The tutorial can open a sushi that is still locked.
    const int lv = std::max(record.Sushi_Lv[hai], 0);
    show_levels(lv);
    show_stock(lv);
    show_offer(lv);
}

// At the top level there is no row for `lv + 1` to read, so the next line is hidden unfilled, and
// the current one moves to the middle of the table.
void Sushi_Up::show_levels(int lv) const {
    const bool has_next = lv < Game_Data::top_level;
    fill(_wiring.current, _hai, lv);
    if (has_next) fill(_wiring.next, _hai, lv + 1);
    _wiring.current.obj->position.y = has_next ? 14 : 0;
    _wiring.next.obj->set_active(has_next);
    _wiring.yaji_Obj->set_active(has_next);
}

void Sushi_Up::show_stock(int lv) const {
    const Stock& stock = _wiring.stock;
    stock.obj->set_active(_hai != Game_Data::egg);
    stock.endless->set_active(_hai == Game_Data::egg);
    if (_hai == Game_Data::egg) return;
    const int slices = SaveData::Instance().Kirimi_Cnt[_hai];
    stock.text_neta_syoji_cnt->set_text(fmt::format("×{}", slices));
    // Only whole pieces count: 7 slices at 2 a piece make 3. The number of slices a piece takes
    // must not be 0.
    stock.text_sushi_syoji_cnt->set_text(fmt::format("×{}", slices / Game_Data::Sushi_Sakana_Cnt[_hai][lv]));
    engine::log::info(fmt::format("切り身配列：{}切り身個数：{}", _hai, slices));
}

// The purchase is switched off first, so each early return leaves it off. The top level is checked
// first, then the limit set by the stall's level, then the money. With a limit of 3, a sushi at
// level 2 can still rise to 3, but not beyond. Money equal to the price is enough.
void Sushi_Up::show_offer(int lv) {
    const SaveData& record = SaveData::Instance();
    PriceButton& button = *_wiring.button;
    _btn_chk = false;
    if (lv == Game_Data::top_level) return button.show_top_level();
    if (lv >= Game_Data::Yatai_Sushi_Lv_Max[record.Mise_Lv]) {
        button.hide_price();
        return button.show_reason("LvNo");
    }
    _lvup_nedan = Game_Data::Price_SushiLvUp[_hai][lv];
    button.show_price(_lvup_nedan);
    if (record.My_Money < _lvup_nedan) return button.show_reason("NoMoney");
    _btn_chk = true;
    button.set_live(true);
}

// The level goes up before the trophy check, which reads it back from the record. The price is
// paid before the refill, because show_offer then replaces `_lvup_nedan` with the next level's
// price and compares the money again.
void Sushi_Up::Btn_LvUp() {
    if (!_btn_chk) return;
    SaveData& record = SaveData::Instance();
    ++record.Sushi_Lv[_hai];
    Animation_Tween::Poyon_Start(_wiring.sushi_Image.front()->object(), 2.5F, 2, 0.1F);
    _wiring.particle->play();
    for (const char* effect : {"Btn", "Kurakar", "Lv_Up", "Okane_Regi"}) play_se(effect);
    change_money(-_lvup_nedan);
    if (all_sushi_at_top_level(record)) award_trophy(record);
    Syoki_Set(_hai, true);
}

void Sushi_Up::Btn_Exit() {
    play_se("Btn");
    object().hide();
    _wiring.lv_Sushi_Manager->Refresh();
}

}  // namespace home
