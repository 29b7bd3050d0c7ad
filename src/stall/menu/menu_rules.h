#pragma once

#include <vector>

#include "foundation/save/save_data.h"

namespace stall {

/// The whole pieces of an unlocked sushi that the slices in stock make. The egg needs no fish.
/// The slices that one piece of the sushi takes, at its level.
int slices_per_piece(const foundation::SaveData& record, int sushi);
int pieces_in_stock(const foundation::SaveData& record, int sushi);

/// Leaves the day's sushi, their pieces and its shuffled customers in `Game_Data`, where the stall reads
/// them.
void commit_day(const foundation::SaveData& record, std::vector<int> menu);

}  // namespace stall
