#pragma once

#include <string>
#include <string_view>

#include "foundation/data/balance_rows.h"

namespace stall {

/// The day that is being played: the one that would earn the next stamp.
const foundation::balance::Day& today();

int seat_count();

/// A resource that exists once for each look of the stall: "Sprite/Counter/Geta_" gives "…/Geta_2".
std::string in_todays_look(std::string_view prefix);

/// For a stall that was entered without a menu, as a developer's tool may do: commits the first sushi in
/// stock.
void ensure_menu();

}  // namespace stall
