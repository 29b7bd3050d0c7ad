/*
 * Books a new stamp in the save record together with what it unlocks: a lesson, a review request
 * and a story. It also answers whether the finale is still to be shown. The stamp is raised first,
 * because the later steps look up the new number.
 */
#include "stall/result/booking.h"

#include <map>

#include "engine/core/log.h"
#include "foundation/data/game_data.h"
#include "foundation/data/kihon.h"
#include "foundation/flow/lesson.h"

namespace stall {
namespace {

using namespace foundation;
namespace log = engine::log;

// Stamps without an entry in the table leave the current lesson as it is.
void unlock_lesson(SaveData& record) {
    static const std::map<int, int> chapter_of_stamp{
        {Game_Data::stall_upgrade_stamp, lesson::stall_upgrade},
        {Game_Data::wasabi_stamp, lesson::wasabi},
        {Game_Data::patience_stamp, lesson::patience},
        {Game_Data::boat_upgrade_stamp, lesson::boat_upgrade},
        {Game_Data::special_guests_stamp, lesson::special_guests}};
    const auto due = chapter_of_stamp.find(record.My_Stamp);
    if (due == chapter_of_stamp.end()) return;
    log::info("☆スタンプ獲得時のチュートリアル開放");
    record.Tutorial_Nam = due->second;
    if (record.My_Stamp == Game_Data::wasabi_stamp) record.Tu_Wasabi_Chk = true;
}

void unlock_story(SaveData& record) {
    const int story = Game_Data::day(record.My_Stamp).story;
    // A day with -1 has no story, and the check for the end of the game is skipped with it.
    if (story == -1) return;
    log::info("アナリティクス：LevelComplete");
    record.My_Story = story;
    // The last stamp is one less than the size of the table: with 30 entries the ending starts at
    // stamp 29.
    if (record.My_Stamp + 1 != std::ssize(Game_Data::Stamp_Money)) return;
    log::info("アナリティクス：GameOver");
    Game_Data::state().Ending_Start = true;
}

}  // namespace

void earn_stamp(SaveData& record) {
    log::info("アナリティクス：LevelUp");
    add_to(record.My_Stamp, 1);
    unlock_lesson(record);
    if (contains(Kihon::Review_Stamp_Chk, record.My_Stamp)) {
        log::info("レビュー依頼あり");
        Kihon::state().Review_Chk = true;
    }
    unlock_story(record);
}

void pass_last_story(SaveData& record) {
    // One past Story_Ending makes finale_is_due false, and a second call changes nothing.
    if (record.My_Story == Game_Data::Story_Ending) ++record.My_Story;
}

bool finale_is_due(const SaveData& record) {
    return record.My_Story == Game_Data::Story_Ending &&
           record.My_Stamp + 1 >= std::ssize(Game_Data::Stamp_Money);
}

}  // namespace stall
