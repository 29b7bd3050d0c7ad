/*
 * Adds up the load of the boat being filled and picks what follows an unloading from the casts
 * left, the load, the stamps and the extras already granted.
 */
#include "fishing/trip/trip.h"

#include "foundation/data/game_data.h"
#include "foundation/flow/lesson.h"

namespace fishing {

using namespace foundation;

void Trip::load(Catch fish, const SaveData& record) {
    sakana_get.push_back(fish);
    // A level below zero weighs as level 0.
    const int level = std::max(0, record.Sakana_Lv.at(Game_Data::fish_position(fish.sakana)));
    (ad_hune ? omosa_tuika_cnt : omosa_cnt) += Game_Data::Sakana_Omosa.at(fish.sakana).at(level);
}

bool Trip::full(const SaveData& record) const {
    return ad_hune ? omosa_tuika_cnt >= Game_Data::Tuika_Omosa_Lv.at(record.Hune_Lv)
                   : omosa_cnt >= Game_Data::Hune_Omosa_Lv.at(record.Hune_Lv);
}

Next after_unloading(const Trip& trip, const SaveData& record) {
    const bool vendor_comes = record.My_Stamp >= Game_Data::TuriAd_StampLv;
    if (trip.tairyoku_cnt > 0) {
        if (!trip.full(record)) return Next::cast;
        // With the extra boat full too, this falls through to the last line, though casts are
        // left.
        if (vendor_comes && !trip.ad_hune) return Next::offer_boat;
    } else if (vendor_comes) {
        // More casts are offered only while there is room for their fish, and not again once
        // granted.
        return trip.ad_tairyoku || trip.full(record) ? Next::result : Next::offer_stamina;
    }
    return record.Tutorial_Nam == lesson::first_trip ? Next::tutorial : Next::result;
}

}  // namespace fishing
