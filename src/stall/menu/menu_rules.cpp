/*
 * Turns fish slices into pieces and a chosen menu into the day's shared state. commit_day uses the
 * piece count for the stock of each sushi and the menu to decide which special guests come.
 */
#include "stall/menu/menu_rules.h"

#include "engine/core/random.h"
#include "foundation/data/game_data.h"

namespace stall {

using namespace foundation;

namespace {

constexpr int ordinary_customer = -1;

std::vector<int> guests_drawn_by(const std::vector<int>& menu) {
    std::vector<int> guests;
    for (int guest = 0; guest < std::ssize(Game_Data::Gest_List); ++guest) {
        // A guest comes when the menu has each sushi on their list; an empty list is met by any
        // menu.
        if (std::ranges::all_of(Game_Data::SP_Gest_Sushi[guest], [&](int id) { return contains(menu, id); }))
            guests.push_back(guest);
    }
    return guests;
}

}  // namespace

int slices_per_piece(const SaveData& record, int sushi) {
    return Game_Data::Sushi_Sakana_Cnt.at(sushi).at(record.Sushi_Lv.at(sushi));
}

int pieces_in_stock(const SaveData& record, int sushi) {
    if (sushi == Game_Data::egg) return Game_Data::egg_pieces;
    const int slices = slices_per_piece(record, sushi);
    // A remainder is dropped: 17 slices at 5 a piece make 3. A cost of 0 gives no pieces instead
    // of dividing by zero.
    return slices > 0 ? record.Kirimi_Cnt[sushi] / slices : 0;
}

void commit_day(const SaveData& record, std::vector<int> menu) {
    Game_Data::State& today = Game_Data::state();
    std::ranges::sort(menu);
    today.Neta_Menyu = menu;
    today.Neta_Menyu_Cnt.clear();
    // Entry by entry parallel to Neta_Menyu, hence filled after the sort.
    for (const int sushi : menu) today.Neta_Menyu_Cnt.push_back(pieces_in_stock(record, sushi));

    std::vector<int> customers;
    if (record.Tu_M_SpGs) {
        customers = guests_drawn_by(menu);
        today.Mise_Gest_Cnt = static_cast<int>(customers.size());
    }
    // Joined after the guests are counted: guests 0 and 4 with 10 ordinary customers make 12
    // entries, ten of them -1.
    customers.insert(customers.end(), Game_Data::day(record.My_Stamp + 1).customers, ordinary_customer);
    engine::random::shuffle(customers);
    today.Mise_Kyaku_List = std::move(customers);
}

}  // namespace stall
