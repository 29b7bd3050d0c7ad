/*
 * Books served sushi on a special guest's bar and raises the guest's level when it is full.
 */
#include "stall/customers/satisfaction.h"

#include "foundation/data/game_data.h"
#include "foundation/flow/lesson.h"

namespace stall {

using namespace foundation;

int satisfaction_needed(const SaveData& record, int kya) {
    return Game_Data::Gest_Bar_Max.at(kya).at(record.Gest_Lv.at(kya));
}

Satisfaction satisfy_guest(SaveData& record, int kya, int sushi) {
    int& level = record.Gest_Lv.at(kya);
    if (level >= Game_Data::top_level || record.Sushi_Lv.at(sushi) < Game_Data::Gest_Sushi_Lv.at(level))
        return Satisfaction::unmoved;
    // Read before the level rises, since the need depends on it. With 5 needed, a bar at 4 reaches
    // 5, drops to 0 and lifts the level; any surplus would carry over.
    const int needed = satisfaction_needed(record, kya);
    int& bar = record.Gest_Bar.at(kya);
    add_to(bar, 1);
    if (bar < needed) return Satisfaction::grew;

    bar -= needed;
    record.Gest_New.at(kya) = true;
    if (++level == Game_Data::top_level) {
        record.Tutorial_Nam = lesson::guest_at_top;
        record.Gest_Ending_New = true;
    }
    return Satisfaction::levelled_up;
}

}  // namespace stall
