#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "support/game.h"

/// Reading the screen, for all of the robot's skills.
namespace support::robot {

/// The first thing whose path ends so, or null.
const platform::Seen* find(const std::vector<platform::Seen>& things, std::string_view name);

/// The number that follows `prefix` in a path: 2 for "Geta_" in "Counter/Geta_2".
std::optional<int> number_after(const std::string& path, std::string_view prefix);

/// The last number in the text whose path ends so: 1500 in "（1回　1,500）". Throws when there is none.
int read_amount(const platform::Look& look, std::string_view name);

/// Drags the open list upwards, less than its height at a time, until `done`. Throws when that never comes.
void scroll_until(TestGame& game, const std::function<bool(const platform::Look&)>& done);

/// The path of the list cell that a thing lies in; empty when it lies in none.
std::string cell_of(const platform::Seen& thing);

}  // namespace support::robot
