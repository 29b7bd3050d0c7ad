/*
 * Turns each word of the chapter tables into a closure that does its work only when the step runs.
 * Arguments are captured by value, since the tables long outlive the calls that built them. Some
 * closures steer the tutorial manager, while others write to the save record or pay out money.
 */
#include "story/tutorial/steps.h"

#include <fmt/format.h>

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "home/main/locked_buttons.h"
#include "home/main/my_money_manager.h"
#include "stall/bills/geta_pre.h"
#include "story/tutorial/tutorial_manager.h"

namespace story::steps {

using foundation::SaveData;

Action say(const std::string& texts, Place place, const std::vector<Face>& faces) {
    std::vector<std::pair<std::string, Face>> lines;
    lines.reserve(faces.size());
    // The size is read before the new line is added, so the numbering starts at 0.
    for (const Face face : faces)
        lines.emplace_back(fmt::format("Tutorial_{}_{}", texts, lines.size()), face);
    return say(lines, place);
}

Action say(const std::vector<std::pair<std::string, Face>>& lines, Place place) {
    std::vector<Tutorial_Manager::Line> told;
    told.reserve(lines.size());
    for (const auto& [key, face] : lines) told.push_back({key, face});
    return [=](Tutorial_Manager& tutorial) { tutorial.say(told, static_cast<float>(place)); };
}

Action hole(std::string control) {
    return [=](Tutorial_Manager& tutorial) { tutorial.hit_btn(control); };
}

// The finger asks for the board every frame, so the hint follows whichever one takes drops now.
// With none, it rests on the control.
Action drag_to_customer(std::string control) {
    const auto waiting_board = []() -> engine::Ref<engine::Object> {
        for (const auto& board : engine::find_all_by_type<stall::Geta_Pre>()) {
            if (board->takes_drops()) return board->object();
        }
        return {};
    };
    return [=](Tutorial_Manager& tutorial) { tutorial.drag_hint(control, waiting_board); };
}

Action unlock(std::string control, Flag flag) {
    return [=](Tutorial_Manager&) {
        SaveData::Instance().*flag = true;
        find_control(control)->get<home::LockedButton>()->Open_btn();
    };
}

Action set(Flag flag) {
    return [=](Tutorial_Manager&) { SaveData::Instance().*flag = true; };
}

// Pays each time it runs. The chapters guard it with a flag or a check of the balance.
Action gift(int amount) {
    return [=](Tutorial_Manager&) {
        foundation::play_se("Okane_Get");
        home::change_money(amount);
    };
}

// Runs the following step on the spot, inside the current one, so it belongs last in an entry.
Action next() {
    return &Tutorial_Manager::tutorial_set;
}

Action next_after(float seconds) {
    return [=](Tutorial_Manager& tutorial) { tutorial.next_after(seconds); };
}

Action go_to(int step) {
    return [=](Tutorial_Manager& tutorial) { tutorial.go_to(step); };
}

// From step 4 the counter becomes 5, and the tap after the text raises it to 6.
Action skip_one() {
    return [](Tutorial_Manager&) { ++foundation::Game_Data::state().Tutorial_cnt; };
}

Action choose(std::function<bool(const SaveData&)> condition, TutorialStep then, TutorialStep otherwise) {
    return [=](Tutorial_Manager& tutorial) {
        for (const Action& action : condition(SaveData::Instance()) ? then : otherwise) action(tutorial);
    };
}

Action leave_player_alone() {
    return &Tutorial_Manager::leave_player_alone;
}

// The counter returns to -1, so a next() right after this opens the named chapter at step 0.
Action end(int next_chapter) {
    return [=](Tutorial_Manager& tutorial) {
        SaveData::Instance().Tutorial_Nam = next_chapter;
        tutorial.tutorial_end();
    };
}

}  // namespace story::steps
