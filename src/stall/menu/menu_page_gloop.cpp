/*
 * Runs the choice of today's menu, from the unlocked sushi to the committed day. Btn_Put has to
 * come first: it builds the list, finds which sushi have enough pieces, and puts the starting
 * choice on the cells, the plates and the start button. Taps on a cell and on a plate both arrive
 * at Sushi_Set, which keeps those views in step with the save record's Menyu_Chk. Filling and
 * clearing the whole menu rewrite Menyu_Chk and go through menyu_set instead.
 */
#include "stall/menu/menu_page_gloop.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/lesson.h"
#include "foundation/language/localized.h"
#include "stall/menu/menu_page_pre.h"
#include "stall/menu/menu_rules.h"
#include "stall/menu/serect_sushi.h"

namespace stall {

using namespace foundation;

namespace {

/// The tutorial's first day, and its second try, are played with the egg alone.
bool is_first_day() {
    const int chapter = SaveData::Instance().Tutorial_Nam;
    return chapter == lesson::first_day || chapter == lesson::try_again;
}

void tell_of_too_few_sushi() {
    // The exchange sets the new chapter and yields the one it replaces, so the old chapter is kept
    // before lesson::call runs.
    Game_Data::state().Tutorial_Nam_Old =
        std::exchange(SaveData::Instance().Tutorial_Nam, lesson::too_few_sushi);
    lesson::call();
}

constexpr engine::Message refusal_read{"Massage_Btn_Down"};

}  // namespace

// The minimum is settled once, here, while starting_selection asks is_first_day again at each
// opening.
Menu_Page_Gloop::Menu_Page_Gloop(Wiring wiring)
    : Page_Gloop(wiring.grid), _wiring(std::move(wiring)), _sushi_syurui_ijyou(is_first_day() ? 1 : 3) {
    on(refusal_read, &Menu_Page_Gloop::Massage_Btn_Down);
}

void Menu_Page_Gloop::Btn_Put(int nam) {
    Page_Gloop::Btn_Put(nam);
    list_unlocked_sushi();
    // Counts the sushi that could be chosen, not those that are, so it needs the list built just
    // before.
    if (std::ssize(_hai_ok) < _sushi_syurui_ijyou) tell_of_too_few_sushi();
    menyu_set(starting_selection());
}

void Menu_Page_Gloop::list_unlocked_sushi() {
    const SaveData& record = SaveData::Instance();
    _sushi.clear();
    for (const int id : Game_Data::Sushi_List) {
        if (record.Sushi_Lv[id] != -1) _sushi.push_back({id, pieces_in_stock(record, id)});
    }
    _menyu_list = first_numbers(_sushi.size());
    // Sushi with enough pieces move to the front and both groups keep their order. With a minimum
    // of 10, pieces of 12, 3 and 20 give the cell order 0, 2, 1, and _hai_ok becomes 0, 2.
    const auto short_of_pieces = std::ranges::stable_partition(
        _menyu_list, [this](int hai) { return _sushi[hai].cnt >= Game_Data::Sushi_cnt_ijyou; });
    _hai_ok.assign(_menyu_list.begin(), short_of_pieces.begin());
}

std::vector<int> Menu_Page_Gloop::starting_selection() {
    if (is_first_day()) return {Game_Data::egg};
    SaveData& record = SaveData::Instance();
    std::vector<int>& last_menu = record.Menyu_Chk;
    // A locked sushi has the index -1, which is not in _hai_ok, so it is dropped along with those
    // short of pieces. This edits the save record itself, through the reference.
    std::erase_if(last_menu, [this](int id) { return !contains(_hai_ok, Get_sushi_hai(id)); });
    // A file may name more sushi than there are plates.
    last_menu.resize(std::min<size_t>(last_menu.size(), Game_Data::Sara_Max[record.Mise_Lv]));
    return last_menu;
}

void Menu_Page_Gloop::menyu_set(const std::vector<int>& selection) {
    for (Listed& sushi : _sushi) sushi.chk = contains(selection, sushi.nam);
    reset_Set(_menyu_list);
    _wiring.serect_Sushi->Syoki_Set(selection);
    start_btn_chk();
}

// Depends on the chk flags, so it has to run after each change to them. Below the minimum the
// label tells how many kinds are needed, 3 on an ordinary day.
void Menu_Page_Gloop::start_btn_chk() {
    _start_btn_chk = Get_menyu_cnt() >= _sushi_syurui_ijyou;
    const engine::Color color = _start_btn_chk ? engine::white : engine::Color::bytes(75, 75, 75);
    _wiring.text_start_btn->set_text(_start_btn_chk
                                         ? localized("Btn_Open")
                                         : std::to_string(_sushi_syurui_ijyou) + localized("Btn_MenyuSyu"));
    _wiring.text_start_btn->color = color;
    for (const auto& image : _wiring.image_start_btn) image->color = color;
    _wiring.start_btn_face->set_active(_start_btn_chk);
}

bool Menu_Page_Gloop::Sushi_Set(int hai) {
    Listed& sushi = _sushi.at(hai);
    if (sushi.cnt < Game_Data::Sushi_cnt_ijyou) {
        refuse(std::to_string(Game_Data::Sushi_cnt_ijyou) + localized("Neta_NG"));
        return false;
    }
    // The plates change first because put_on can fail when they are full; the flag and the record
    // are touched after that, so a refusal leaves both as they were.
    if (sushi.chk) {
        _wiring.serect_Sushi->take_off(sushi.nam);
    } else if (!_wiring.serect_Sushi->put_on(sushi.nam)) {
        refuse(localized("Okeru_NG"));
        return false;
    }
    sushi.chk = !sushi.chk;
    std::vector<int>& last_menu = SaveData::Instance().Menyu_Chk;
    // Erasing before adding keeps an id from being listed twice and puts the newest choice last,
    // the order in which the plates are filled at the next opening.
    std::erase(last_menu, sushi.nam);
    if (sushi.chk) last_menu.push_back(sushi.nam);
    Menyu_Sushi_Chk();
    start_btn_chk();
    return sushi.chk;
}

void Menu_Page_Gloop::Menyu_Sushi_Chk() {
    for (const auto& cell : cells()) {
        if (cell->active_self()) cell->get<Menu_Page_Pre>()->show_check();
    }
}

void Menu_Page_Gloop::Btn_Auto() {
    play_se("Btn");
    SaveData& record = SaveData::Instance();
    record.Menyu_Chk.clear();
    for (const int hai : _hai_ok) {
        if (std::ssize(record.Menyu_Chk) == Game_Data::Sara_Max[record.Mise_Lv]) break;
        record.Menyu_Chk.push_back(_sushi[hai].nam);
    }
    menyu_set(record.Menyu_Chk);
}

void Menu_Page_Gloop::Btn_Clear() {
    play_se("Btn");
    SaveData::Instance().Menyu_Chk.clear();
    menyu_set({});
}

void Menu_Page_Gloop::Btn_Start() {
    // The button still takes taps while its red face is hidden, so the minimum is enforced here.
    if (!_start_btn_chk) return;
    play_se("Btn");
    std::vector<int> menu;
    for (const Listed& sushi : _sushi) {
        if (sushi.chk) menu.push_back(sushi.nam);
    }
    // The day must be committed before the hand-over, since the stall reads it from Game_Data.
    commit_day(SaveData::Instance(), std::move(menu));
    _wiring.screen_change_open();
}

int Menu_Page_Gloop::Get_sushi_hai(int id) const {
    const auto found = std::ranges::find(_sushi, id, &Listed::nam);
    return found == _sushi.end() ? -1 : static_cast<int>(found - _sushi.begin());
}

int Menu_Page_Gloop::Get_menyu_cnt() const {
    return static_cast<int>(std::ranges::count_if(_sushi, &Listed::chk));
}

bool Menu_Page_Gloop::Menyu_Chk(int id) const {
    const int hai = Get_sushi_hai(id);
    if (hai < 0) engine::log::info("未開放" + std::to_string(id));
    return contains(_hai_ok, hai);
}

void Menu_Page_Gloop::refuse(const std::string& reason) {
    _mesageWindow.open(*this, refusal_read, reason, {"Btn_Exit"});
}

void Menu_Page_Gloop::Massage_Btn_Down(int /*nam*/) {
    play_se("Btn");
    _mesageWindow.close_newest();
}

}  // namespace stall
