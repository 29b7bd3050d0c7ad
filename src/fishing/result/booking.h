#pragma once

#include <vector>

#include "fishing/catch.h"
#include "foundation/save/save_data.h"

namespace fishing {

/// What one fish did to the record.
struct Booked {
    Catch fish;
    int lv = 0;  ///< Its species' level afterwards.
    bool lv_up = false;
    bool new_chk = false;  ///< It is the first of its species.
    bool trophy = false;   ///< It brought the last species to the top level.
};

/// Books fish in their order: counts and levels, the sushi that they unlock, and their slices.
std::vector<Booked> book_catch(foundation::SaveData& record, const std::vector<Catch>& fishes);

}  // namespace fishing
