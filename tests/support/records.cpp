/*
 * Builds save records for three stages of play, for tests to start the game on. The two richer
 * ones begin as beginner_record(), then raise the totals and fill the fish, sushi and guest lists
 * through shared helpers, so that related lists agree with each other.
 */
#include "support/records.h"

#include "foundation/data/game_data.h"

namespace support {

using foundation::Game_Data;
using foundation::SaveData;

namespace {

void catch_fish(SaveData& record, int deepest_sinker, int level, int slices) {
    for (const int fish : Game_Data::Sakana_List) {
        if (Game_Data::Omori_List[fish] > deepest_sinker) continue;
        // Fish numbers index the Game_Data tables directly, but levels are stored by position,
        // hence the conversion.
        record.Sakana_Lv[Game_Data::fish_position(fish)] = level;
        for (const int sushi : Game_Data::Sakana_Sushi_Get[fish]) {
            record.Sushi_Lv[sushi] = level;
            // Assigned, not added: a sushi that two fish yield ends with 120 slices, not 240, when
            // `slices` is 120.
            record.Kirimi_Cnt[sushi] = slices;
        }
    }
    // Entry 0 gets the level whichever fish were within reach.
    record.Sushi_Lv[0] = level;
}

// fill_n checks no bounds, so both lists must already hold at least `count` entries.
void meet_guests(SaveData& record, int count, int level) {
    std::fill_n(record.Gest_Lv.begin(), count, level);
    std::fill_n(record.Gest_Sushi.begin(), count, true);
}

}  // namespace

SaveData beginner_record() {
    SaveData record;
    // Comes before any list entry is written, here or by the helpers that index into the lists.
    record.grow_lists();
    record.Flg = true;
    record.Snd_Se = record.Snd_Bgm = 1;
    record.My_Story = 0;
    record.Sushi_Lv[0] = 0;
    record.Tu_Wasabi_Chk = record.Tu_Time_Chk = record.Tu_Zangyou_Chk = record.Tu_Money = true;
    record.Tu_M_Turi = record.Tu_M_Hune = record.Tu_M_LvUp = record.Tu_M_Story = true;
    record.Tu_M_Sakana = record.Tu_M_Sushi = record.Tu_M_SpGs = true;
    return record;
}

SaveData middling_record() {
    SaveData record = beginner_record();
    record.My_Stamp = 20;
    record.My_Story = 6;
    record.My_Money = 20'000;
    record.Mise_Lv = 2;
    record.Hune_Lv = 3;
    // Fish with an Omori_List value above 3 stay uncaught, and below only the first four guests
    // are met.
    catch_fish(record, 3, 1, 120);
    meet_guests(record, 4, 1);
    return record;
}

SaveData complete_record() {
    SaveData record = beginner_record();
    record.My_Stamp = 45;
    record.My_Story = 12;
    record.My_Money = 1'234'560;
    record.Mise_Lv = Game_Data::Mise_Lv_Max;
    record.Hune_Lv = Game_Data::Hune_Lv_Max;
    // The limits come from Game_Data rather than fixed numbers, so this record follows the tables
    // when they change.
    catch_fish(record, Game_Data::Omori_Max, Game_Data::top_level, 600);
    meet_guests(record, Game_Data::Gest_List.size(), Game_Data::top_level);
    return record;
}

}  // namespace support
