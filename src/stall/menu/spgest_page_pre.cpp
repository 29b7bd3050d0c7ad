/*
 * Fills a guest's row from today's menu, marks the wanted sushi already chosen there, and lets one
 * button add the rest. Syoki_Set keeps in _menyu_chk whether the whole wish can be met, and Btn_Ok
 * relies on it. Which sushi are chosen is not stored here but asked of the menu page each time.
 * Refusals open a message window, whose answer comes back as a message and closes it.
 */
#include "stall/menu/spgest_page_pre.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "foundation/save/save_data.h"
#include "stall/menu/menu_page_gloop.h"
#include "stall/menu/spgest_menyu_manager.h"

namespace stall {
namespace {

constexpr engine::Message guest_answer{"Massage_Btn_Down"};

}  // namespace

using namespace foundation;

// The base copies its card first, because bases are initialised before members and the move then
// empties the wiring.
SpGest_Page_Pre::SpGest_Page_Pre(Wiring wiring)
    : Override_Kyaku_Sushi_List(wiring.card), _wiring(std::move(wiring)) {
    on(foundation::Page_Gloop::Message_Syoki_Set, &SpGest_Page_Pre::Syoki_Set);
    on(Serect_chk_message, &SpGest_Page_Pre::Serect_chk);
    on(guest_answer, &SpGest_Page_Pre::Massage_Btn_Down);
}

void SpGest_Page_Pre::Syoki_Set(int hai) {
    Override_Kyaku_Sushi_List::Syoki_Set(hai);
    _menyu_chk = true;
    for (size_t i = 0; i < wanted().size(); ++i) {
        const bool in_stock = _wiring.menu_Page_Gloop->Menyu_Chk(wanted()[i]);
        btn_Sushi(i).Menyu_Set(in_stock);
        if (!in_stock) _menyu_chk = false;
    }
    Serect_chk();
}

void SpGest_Page_Pre::Serect_chk() {
    if (!revealed()) return;
    const Menu_Page_Gloop& menu = *_wiring.menu_Page_Gloop;
    for (size_t i = 0; i < wanted().size(); ++i) {
        const int hai = menu.Get_sushi_hai(wanted()[i]);
        // A negative index means that the menu has no entry to ask about, so that sushi keeps its
        // mark.
        if (hai >= 0) btn_Sushi(i).Menyu_Serect(menu.Get_chk(hai));
    }
}

void SpGest_Page_Pre::Btn_Ok() {
    play_se("Btn");
    engine::log::info(
        fmt::format("{}寿司答えわかってるか？：{}", Get_kyaku_hai(), revealed() ? "True" : "False"));
    if (!revealed()) return refuse("Menyu_List_Ng3");
    if (!_menyu_chk) return refuse("Menyu_List_Ng1");
    // Collected before anything is added, so the plate check covers the whole group and the
    // guest's sushi go on together or not at all.
    const std::vector<int> missing = missing_sushi();
    if (missing.empty()) return refuse("Menyu_List_Ng4");
    if (!has_plates_for(static_cast<int>(missing.size()))) {
        engine::log::info("□ゲスト寿司追加時に置ける場所がない");
        return refuse("Menyu_List_Ng2");
    }
    for (const int hai : missing) _wiring.menu_Page_Gloop->Sushi_Set(hai);
    _wiring.spGest_Menyu_Manager->Riset();
}

std::vector<int> SpGest_Page_Pre::missing_sushi() const {
    std::vector<int> missing;
    for (const int id : wanted()) {
        const int hai = _wiring.menu_Page_Gloop->Get_sushi_hai(id);
        // Negative indices are not skipped here, so Btn_Ok calls this only after _menyu_chk has
        // held.
        if (!_wiring.menu_Page_Gloop->Get_chk(hai)) missing.push_back(hai);
    }
    return missing;
}

bool SpGest_Page_Pre::has_plates_for(int missing) const {
    const int plates = Game_Data::Sara_Max[SaveData::Instance().Mise_Lv];
    const int taken = _wiring.menu_Page_Gloop->Get_menyu_cnt();
    const int spare = plates - taken - missing;
    engine::log::info(fmt::format("お皿の空き{}={}-{}-{}", spare, plates, taken, missing));
    // Zero still fits: 5 plates with 3 taken and 2 missing leave 0.
    return spare >= 0;
}

void SpGest_Page_Pre::refuse(const char* key) {
    _mesageWindow.open(*this, guest_answer, localized(key), {"Btn_Exit"});
}

void SpGest_Page_Pre::Massage_Btn_Down(int /*nam*/) {
    play_se("Btn");
    _mesageWindow.close_newest();
}

}  // namespace stall
