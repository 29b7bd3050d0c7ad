#include "support/robot/strategy.h"

#include <optional>

#include "foundation/data/game_data.h"

namespace support::robot {
namespace {

using foundation::contains;
using foundation::Game_Data;

constexpr int fewest_kinds = 3;
constexpr int plenty = 99;
constexpr int most_trips_a_day = 4;
/// The lessons that unlock the sushi book and the special guests are given at these stamps.
constexpr int sushi_book_stamps = 2;
constexpr int guest_stamps = 6;

struct Goal {
    int Standing::*level;
    int wanted;
};
/// The stall earns the money, so the boat waits for it. The first level of each is bought in a lesson.
constexpr std::array<Goal, 8> goals{{{&Standing::stall_level, 2},
                                     {&Standing::boat_level, 2},
                                     {&Standing::stall_level, 3},
                                     {&Standing::boat_level, 3},
                                     {&Standing::stall_level, 4},
                                     {&Standing::boat_level, 4},
                                     {&Standing::boat_level, 5},
                                     {&Standing::boat_level, 6}}};

const foundation::balance::Day& today(const Standing& standing) {
    return Game_Data::day(standing.stamps + 1);
}

int price(const Standing& standing, int sushi) {
    return Game_Data::Price_Neta.at(sushi).at(standing.pantry.at(sushi).level);
}

/// Each customer orders different things from the menu and the tea; a guest comes for a menu that has all of
/// its favourites, and orders those.
double expected_takings(const Standing& standing, const std::vector<int>& menu) {
    const double choices = static_cast<double>(menu.size()) + 1;
    const double orders_of_each =
        today(standing).customers * std::min(1.0, Game_Data::Tumon_Max.at(standing.stall_level) / choices);
    const auto guest_orders = [&](int sushi) {
        return std::ranges::count_if(Game_Data::SP_Gest_Sushi, [&](const auto& favourites) {
            return standing.stamps >= guest_stamps && contains(favourites, sushi) &&
                   std::ranges::all_of(favourites, [&](int id) { return contains(menu, id); });
        });
    };
    double takings = orders_of_each * Game_Data::Price_Otya[0];
    for (const int sushi : menu) {
        const double orders = orders_of_each + static_cast<double>(guest_orders(sushi));
        takings += std::min<double>(orders, standing.pantry.at(sushi).pieces) * price(standing, sushi);
    }
    return takings;
}

/// Takes off whatever is missed least, until the rest fits the plates and is better for no further cut.
std::vector<int> best_menu(const Standing& standing) {
    std::vector<int> menu;
    for (const auto& [sushi, stock] : standing.pantry) {
        if (stock.pieces >= Game_Data::Sushi_cnt_ijyou) menu.push_back(sushi);
    }
    const auto worth = [&](const std::vector<int>& some) { return expected_takings(standing, some); };
    while (std::ssize(menu) > fewest_kinds) {
        std::vector<std::vector<int>> cuts(menu.size(), menu);
        for (size_t i = 0; i < menu.size(); ++i) std::erase(cuts[i], menu[i]);
        const std::vector<int> best = *std::ranges::max_element(cuts, {}, worth);
        if (std::ssize(menu) <= Game_Data::Sara_Max.at(standing.stall_level) && worth(best) <= worth(menu))
            break;
        menu = best;
    }
    return menu;
}

/// The shallowest depth whose fish give that sushi.
int depth_of(int sushi) {
    int depth = Game_Data::Omori_Max;
    for (const int fish : Game_Data::Sakana_List) {
        if (contains(Game_Data::Sakana_Sushi_Get[fish], sushi))
            depth = std::min(depth, Game_Data::Omori_List[fish]);
    }
    return depth;
}

/// As if there were no end to any fish that the boat can reach.
Standing with_full_stock(Standing standing) {
    for (const int sushi : Game_Data::Sushi_List) {
        if (sushi == Game_Data::egg || depth_of(sushi) <= standing.boat_level)
            standing.pantry[sushi].pieces = plenty;
    }
    return standing;
}

int pieces_of(const Standing& standing, int sushi) {
    return standing.pantry.contains(sushi) ? standing.pantry.at(sushi).pieces : 0;
}

/// To the depth where most of the menu is missing, for the fish that are short.
std::optional<GoFishing> trip_for(const Standing& standing, const std::vector<int>& menu) {
    const int enough = today(standing).customers + 1;
    std::array<int, Game_Data::Omori_Max> missing{};
    for (const int sushi : menu) {
        if (sushi != Game_Data::egg && standing.money >= Game_Data::Price_Omori.at(depth_of(sushi)))
            missing.at(depth_of(sushi)) += std::max(0, enough - pieces_of(standing, sushi));
    }
    const auto* const most = std::ranges::max_element(missing);
    if (*most == 0) return std::nullopt;

    GoFishing trip{static_cast<int>(most - missing.data())};
    const auto is_short = [&](int sushi) { return pieces_of(standing, sushi) < 3 * enough; };
    for (const int fish : Game_Data::Sakana_List) {
        if (Game_Data::Omori_List[fish] == trip.depth &&
            std::ranges::any_of(Game_Data::Sakana_Sushi_Get[fish], is_short))
            trip.wanted.push_back(fish);
    }
    return trip;
}

/// One trip to each new depth, to see what lives there.
std::optional<GoFishing> exploration(const Standing& standing) {
    const int deepest = standing.boat_level;
    const bool known = std::ranges::any_of(
        standing.pantry, [&](const auto& entry) { return depth_of(entry.first) == deepest; });
    if (known || standing.money < Game_Data::Price_Omori.at(deepest)) return std::nullopt;
    return GoFishing{deepest};
}

/// Shallow fish give the most pieces for a trip, so it is their sushi that are improved: a plate's worth
/// each.
std::optional<int> sushi_to_improve(const Standing& standing) {
    std::optional<int> lowest;
    for (const auto& [sushi, stock] : standing.pantry) {
        if (sushi >= Game_Data::Sara_Max.at(standing.stall_level)) break;
        if (stock.level >= Game_Data::Yatai_Sushi_Lv_Max.at(standing.stall_level)) continue;
        if (!lowest || stock.level < standing.pantry.at(*lowest).level) lowest = sushi;
    }
    return lowest;
}

std::optional<Errand> purchase(const Standing& standing) {
    const int spare = standing.money - 2 * Game_Data::Price_Omori.at(standing.boat_level);
    if (standing.stamps < sushi_book_stamps) return std::nullopt;
    if (const auto sushi = sushi_to_improve(standing)) {
        if (spare < Game_Data::Price_SushiLvUp.at(*sushi).at(standing.pantry.at(*sushi).level))
            return std::nullopt;
        return ImproveSushi{*sushi};
    }
    const auto* const goal =
        std::ranges::find_if(goals, [&](const Goal& next) { return standing.*next.level < next.wanted; });
    if (goal == goals.end() || standing.boat_level == 0) return std::nullopt;
    if (goal->level == &Standing::stall_level) {
        if (spare >= Game_Data::Price_YataiLvUp.at(goal->wanted)) return ImproveStall{};
    } else if (spare >= Game_Data::Price_HuneLvUp.at(goal->wanted)) {
        return ImproveBoat{};
    }
    return std::nullopt;
}

}  // namespace

Errand next_errand(const Standing& standing) {
    if (const auto errand = purchase(standing)) return *errand;

    const std::vector<int> menu = best_menu(standing);
    const Standing dream = with_full_stock(standing);
    const std::vector<int> dream_menu = best_menu(dream);
    if (std::ssize(menu) < fewest_kinds) return trip_for(standing, dream_menu).value_or(GoFishing{});
    if (standing.trips_today >= most_trips_a_day) return OpenStall{menu};
    if (const auto trip = exploration(standing)) return *trip;

    // Orders are drawn by chance, so the target is given a margin; but the last tenth is not worth a trip.
    const double content_with =
        std::min(1.1 * today(standing).target, 0.9 * expected_takings(dream, dream_menu));
    if (expected_takings(standing, menu) < content_with) {
        if (const auto trip = trip_for(standing, dream_menu)) return *trip;
    }
    return OpenStall{menu};
}

}  // namespace support::robot
