/*
 * Draws a customer's order and deals it out in batches. Items move from the list to come into the
 * batch on show, where they are ticked off by place.
 */
#include "stall/customers/order.h"

#include "engine/core/random.h"
#include "foundation/data/game_data.h"

namespace stall {
namespace {

using namespace foundation;

// A special guest's wish is fixed and ignores Tu_Wasabi_Chk; an ordinary customer wants none until
// that flag is set.
bool wants_wasabi(int kya, const SaveData& record) {
    if (kya >= 0) return Game_Data::Gest_Wasabi_Chk.at(kya);
    if (!record.Tu_Wasabi_Chk) return false;
    return record.My_Stamp == Game_Data::wasabi_stamp || engine::random::integer(0, 2) == 0;
}

}  // namespace

bool Order::batch_done() const {
    return std::ranges::count(_tyumon_get, false) == 0;
}

// Five items show as 3, then 2; a further call leaves an empty batch, which counts as done.
void Order::show_next_batch() {
    const auto end = _tyumon_all.begin() + std::min<std::ptrdiff_t>(tyumon_max, std::ssize(_tyumon_all));
    _tyumon_now.assign(_tyumon_all.begin(), end);
    _tyumon_all.erase(_tyumon_all.begin(), end);
    _tyumon_get.assign(_tyumon_now.size(), false);
}

std::optional<int> Order::tick_off(int item) {
    for (int place = 0; place < std::ssize(_tyumon_now); ++place) {
        if (_tyumon_now[place] != item || _tyumon_get[place]) continue;
        _tyumon_get[place] = true;
        return place;
    }
    return std::nullopt;
}

// Tea is shuffled in before the cut, so it can drop out: 4 sushi and tea with a limit of 3 give
// any 3 of the 5.
Order draw_order(std::vector<int> on_offer, int kya, const SaveData& record) {
    on_offer.push_back(otya_nam);
    engine::random::shuffle(on_offer);
    on_offer.resize(std::min<size_t>(on_offer.size(), Game_Data::Tumon_Max.at(record.Mise_Lv)));
    return {std::move(on_offer), wants_wasabi(kya, record)};
}

int price_of(int item, const SaveData& record) {
    return item == otya_nam ? Game_Data::Price_Otya.at(record.Otya_LV)
                            : Game_Data::Price_Neta.at(item).at(record.Sushi_Lv.at(item));
}

}  // namespace stall
