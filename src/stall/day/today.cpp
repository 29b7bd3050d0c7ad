/*
 * Reads the day in play, the seats and the stall's look from the save record's stamp count and
 * stall level, and fills the shared day state when its menu or customer list is empty.
 */
#include "stall/day/today.h"

#include "foundation/data/game_data.h"
#include "foundation/save/save_data.h"
#include "stall/menu/menu_rules.h"

namespace stall {

using namespace foundation;

const balance::Day& today() {
    return Game_Data::day(SaveData::Instance().My_Stamp + 1);
}

int seat_count() {
    return Game_Data::Isu_Max.at(SaveData::Instance().Mise_Lv);
}

std::string in_todays_look(std::string_view prefix) {
    return std::string(prefix) + std::to_string(Game_Data::Mise_Gaikan.at(SaveData::Instance().Mise_Lv));
}

void ensure_menu() {
    const auto& state = Game_Data::state();
    if (!state.Neta_Menyu.empty() && !state.Mise_Kyaku_List.empty()) return;
    const SaveData& record = SaveData::Instance();
    std::vector<int> menu;
    for (const int sushi : Game_Data::Sushi_List) {
        // The level test must stay first: pieces_in_stock looks up a table by level, and the -1 of
        // a locked sushi is no valid index.
        const bool sellable =
            record.Sushi_Lv.at(sushi) >= 0 && pieces_in_stock(record, sushi) >= Game_Data::Sushi_cnt_ijyou;
        if (sellable && std::ssize(menu) < Game_Data::Sara_Max.at(record.Mise_Lv)) menu.push_back(sushi);
    }
    commit_day(record, std::move(menu));
}

}  // namespace stall
