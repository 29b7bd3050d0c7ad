/*
 * Books caught fish into a save record that the caller passes in and saves. For each fish,
 * count_fish first updates the count and level of its species, then stock_slices pays out slices
 * at the level just reached. The Booked entries keep the outcome, so the result cards can be drawn
 * without reading the record again.
 */
#include "fishing/result/booking.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/lesson.h"
#include "foundation/language/localized.h"

namespace fishing {
namespace {

using namespace foundation;
namespace log = engine::log;

// Only as many entries as Sakana_List has are looked at, so the record may hold more of them but
// not fewer.
bool all_fish_at_top(const SaveData& record) {
    return std::all_of(record.Sakana_Lv.begin(), record.Sakana_Lv.begin() + Game_Data::Sakana_List.size(),
                       [](int level) { return level == Game_Data::top_level; });
}

Booked count_fish(SaveData& record, Catch fish) {
    const int hai = Game_Data::fish_position(fish.sakana);
    // These are references, so the changes below go straight into the record.
    int& level = record.Sakana_Lv.at(hai);
    int& count = record.Sakana_Cnt.at(hai);
    log::info(fmt::format("{}魚/{}保存配列/{}魚LV", fish.sakana, hai, level));
    add_to(count, 1);
    // A level of -1 marks a species not caught before. Its first catch opens level 0 and already
    // counts towards the next one.
    if (level == -1) {
        level = 0;
        record.Sakana_New[hai] = true;
        return {.fish = fish, .new_chk = true};
    }
    // The top level is tested first, so no threshold is looked up for it. With a threshold of 5,
    // the catch that brings the count to 5 raises the level and sets the count back to 0.
    if (level == Game_Data::top_level || count < Game_Data::Sakana_Lv_Cnt[fish.sakana][level]) {
        return {.fish = fish, .lv = level};
    }
    ++level;
    count = 0;
    // The trophy is looked for only when a level rises, so fish caught after the last rise do not
    // win it again.
    return {.fish = fish, .lv = level, .lv_up = true, .trophy = all_fish_at_top(record)};
}

void stock_slices(SaveData& record, const Booked& booked, size_t number) {
    for (const int sushi : Game_Data::Sakana_Sushi_Get[booked.fish.sakana]) {
        log::info(fmt::format("寿司LV：{}", record.Sushi_Lv[sushi]));
        if (record.Sushi_Lv[sushi] == -1) {
            log::info(fmt::format("開放：{0}寿司/配列{0}", sushi));
            record.Sushi_Lv[sushi] = 0;
            record.Sushi_New[sushi] = true;
        }
        // If the table gives 3 slices and the bonus factor were 2, a flashing fish would bring 6.
        const int slices = Game_Data::Sushi_Kirimi[sushi][booked.lv] *
                           (booked.fish.tenmetu ? Game_Data::Tenmetu_Kirimi_Bai : 1);
        log::info(
            fmt::format("〇{}/所持している切り身：{}", localized("Sushi_", sushi), record.Kirimi_Cnt[sushi]));
        log::info(fmt::format("〇切り身の配列番号：{}追加の切り身：{}", sushi, slices));
        add_to(record.Kirimi_Cnt[sushi], slices);
        log::info(fmt::format("{}とれた寿司：{}/切り身：{}", number, sushi, slices));
    }
}

}  // namespace

std::vector<Booked> book_catch(SaveData& record, const std::vector<Catch>& fishes) {
    std::vector<Booked> all;
    // Each fish meets the record as the one before left it: of two fish of a new species, the
    // first is new and the second counts on from it.
    for (const Catch fish : fishes) {
        const Booked booked = count_fish(record, fish);
        if (booked.trophy) {
            record.Tutorial_Nam = lesson::all_fish_at_top;
            record.Gest_Ending_New = true;
        }
        stock_slices(record, booked, all.size());
        all.push_back(booked);
    }
    return all;
}

}  // namespace fishing
