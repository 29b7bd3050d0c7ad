/*
 * Opens the story screen and leads from an entry in its pages to a scene. Pressing an open entry
 * hands its number to `Story_Start`, which keeps it in `_story_hai` while the player is asked to
 * confirm; only a yes changes the scene. The ending has an entry of its own after the last story,
 * and its badge here and the one on the menu button follow the same test.
 */
#include "home/stories/story_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/data_manager.h"
#include "foundation/language/localized.h"
#include "foundation/ui/kit.h"
#include "stall/result/booking.h"

namespace home {
namespace {

using namespace foundation;

constexpr int ending_entry = Game_Data::Story_Ending + 1;

constexpr engine::Message story_answer{"Massage_Btn_Down"};

}  // namespace

// The ending's entry is one past `Story_Ending`, so it opens only when `My_Story` has gone beyond
// that story.
bool ending_is_open(const SaveData& record) {
    return ending_entry <= record.My_Story;
}

bool ending_is_new(const SaveData& record) {
    return record.Gest_Ending_New && ending_is_open(record);
}

Story_Manager::Story_Manager(Wiring wiring) : _wiring(std::move(wiring)) {
    on(story_answer, &Story_Manager::Massage_Btn_Down);
}

void Story_Manager::Open() {
    _wiring.canvas->show();
    // A target card left open on an earlier visit would otherwise still be there.
    _wiring.mokuhyou_Obj->hide();
    _wiring.stamp_Manager->Open();
}

void Story_Manager::Story_Start(int hai) {
    _story_hai = hai;
    _mesageWindow.open(*this, story_answer, localized("Story_chk"), {"Btn_No", "Btn_Yes"});
}

void Story_Manager::Massage_Btn_Down(int nam) {
    play_se("Btn");
    // Answer 1 is `Btn_Yes`, the second button; a no merely closes the window.
    if (nam == 1) {
        SaveData& record = SaveData::Instance();
        // A finale that the day's result never led into is the finale still, and not a story seen again.
        const bool finale = _story_hai == Game_Data::Story_Ending && stall::finale_is_due(record);
        (finale ? Game_Data::state().Ending_Start : Game_Data::state().AD_Inter) = true;
        Data_Manager::ScreenChange(_story_hai == ending_entry ? scenes::ending.number
                                                              : scenes::story_number(_story_hai));
        if (finale) stall::pass_last_story(record);
    }
    _mesageWindow.close_newest();
}

void Story_Manager::Btn_Exit() {
    play_se("Btn");
    _wiring.canvas->hide();
    // Pressing the ending's entry may have cleared `Gest_Ending_New` meanwhile, so the menu's
    // badge has to be worked out again.
    _wiring.btn_menu->New_Chk();
}

void Story_Page_Gloop::start() {
    Start_Set();
    reset_Set(first_numbers(Game_Data::Story_Max));
}

Story_Page_Pre::Story_Page_Pre(Wiring wiring) : _wiring(std::move(wiring)) {
    on(foundation::Page_Gloop::Message_Syoki_Set, &Story_Page_Pre::Message_Syoki_Set);
}

void Story_Page_Pre::Message_Syoki_Set(int nam) {
    const SaveData& record = SaveData::Instance();
    _nam = nam;
    // With `My_Story` at 4, entry 4 shows its title, while entry 5 is greyed, shows question marks
    // and ignores presses.
    _btn_chk = nam <= record.My_Story;
    _wiring.text->color = _wiring.image->color = _btn_chk ? engine::white : kit::greyed;
    _wiring.text->set_text(_btn_chk ? localized("Story_", nam) : "？？？");
    _wiring.new_obj->set_active(nam == ending_entry && ending_is_new(record));
}

void Story_Page_Pre::Btn_Ok() {
    if (!_btn_chk) return;
    play_se("Btn");
    // The press alone uses up the badge, even if the question that follows is answered with no.
    if (_nam == ending_entry) SaveData::Instance().Gest_Ending_New = false;
    _wiring.new_obj->hide();
    _wiring.story_Manager->Story_Start(_nam);
}

}  // namespace home
