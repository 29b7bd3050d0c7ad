#pragma once

#include <map>
#include <variant>
#include <vector>

/// What a good player does next. It knows the balance tables, as one who has read a guide, and no screen.
namespace support::robot {

struct Stock {
    int level = 0;
    int pieces = 0;
};
/// The unlocked sushi, by id.
using Pantry = std::map<int, Stock>;

/// What the player knows on the home screen.
struct Standing {
    int money = 0;
    int stamps = 0;
    int stall_level = 0;
    int boat_level = 0;
    int trips_today = 0;
    Pantry pantry;
};

struct OpenStall {
    std::vector<int> menu;
};
struct GoFishing {
    int depth = 0;
    std::vector<int> wanted{};  ///< Fish ids; empty means any.
};
struct ImproveSushi {
    int sushi = 0;
};
struct ImproveStall {};
struct ImproveBoat {};
using Errand = std::variant<OpenStall, GoFishing, ImproveSushi, ImproveStall, ImproveBoat>;

/// Buys what it can afford, fishes while the stock is too short for the day's target, and then opens.
Errand next_errand(const Standing& standing);

}  // namespace support::robot
