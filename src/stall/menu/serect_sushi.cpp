/*
 * Keeps the row of plates in line with the menu. A tap on a plate goes to the menu's Sushi_Set,
 * which comes back through take_off to empty it, so a plate does not clear itself.
 */
#include "stall/menu/serect_sushi.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/pictures.h"
#include "foundation/save/save_data.h"
#include "stall/menu/menu_page_gloop.h"

namespace stall {

using namespace foundation;

void Sushi_Pre::set_sushi(int sushi) {
    _sushi = sushi;
    _wiring.sushi_image->object().set_active(sushi != empty);
    if (sushi != empty) _wiring.sushi_image->sprite = sushi_picture(sushi);
}

void Sushi_Pre::Btn_Destroy() {
    engine::log::info(fmt::format("寿司を消す{}/{}/{}", _wiring.hai, _sushi, object().name));
    if (_sushi == empty) return;
    play_se("Btn");
    engine::log::info(fmt::format("押された配列番号{}", _wiring.hai));
    Menu_Page_Gloop& menu = *_wiring.menu_Page_Gloop;
    menu.Sushi_Set(menu.Get_sushi_hai(_sushi));
}

void Serect_Sushi::Syoki_Set(const std::vector<int>& list) {
    // Bounds the search in replace_first, so until this has run there is no plate to put a sushi
    // on.
    _sara_max = Game_Data::Sara_Max[SaveData::Instance().Mise_Lv];
    for (int hai = 0; hai < std::ssize(_wiring.sushi_pre); ++hai) {
        _wiring.sushi_pre[hai]->object().set_active(hai < _sara_max);
        // Plates past the end of the list are emptied, even hidden ones, because show_count looks
        // at the whole row.
        _wiring.sushi_pre[hai]->set_sushi(hai < std::ssize(list) ? list[hai] : Sushi_Pre::empty);
    }
    show_count();
}

// Sushi do not move up when one is taken off: with plates 7, empty, 4 the next one goes in the
// middle.
bool Serect_Sushi::replace_first(int old_sushi, int new_sushi) {
    for (int hai = 0; hai < _sara_max; ++hai) {
        if (_wiring.sushi_pre[hai]->sushi() != old_sushi) continue;
        _wiring.sushi_pre[hai]->set_sushi(new_sushi);
        show_count();
        return true;
    }
    return false;
}

void Serect_Sushi::show_count() {
    const auto taken = std::ranges::count_if(
        _wiring.sushi_pre, [](const auto& plate) { return plate->sushi() != Sushi_Pre::empty; });
    _wiring.text_cnt->set_text(fmt::format("{}/{}", taken, _sara_max));
}

}  // namespace stall
