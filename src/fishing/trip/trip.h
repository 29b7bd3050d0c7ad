#pragma once

#include <vector>

#include "fishing/catch.h"
#include "foundation/save/save_data.h"

namespace fishing {

/// How a trip stands.
struct Trip {
    static constexpr int first_stamina = 5;

    int tairyoku_cnt = first_stamina;  ///< Casts left.
    int omosa_cnt = 0;                 ///< The load on the boat,
    int omosa_tuika_cnt = 0;           ///< and on the extra boat.
    bool ad_hune = false;              ///< The extra boat was granted, and takes all further fish.
    bool ad_tairyoku = false;          ///< The extra casts were granted.
    std::vector<Catch> sakana_get{};   ///< The fish unloaded so far.

    /// Adds a fish, at the weight of its level before this trip, to the boat that is being filled.
    void load(Catch fish, const foundation::SaveData& record);
    /// Of the boat that is being filled.
    bool full(const foundation::SaveData& record) const;
};

enum class Next { cast, offer_boat, offer_stamina, tutorial, result };

/// What follows an unloading. An offer also needs a video.
Next after_unloading(const Trip& trip, const foundation::SaveData& record);

}  // namespace fishing
