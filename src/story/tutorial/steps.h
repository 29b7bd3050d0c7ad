#pragma once

#include <string>

#include "engine/core/scene.h"
#include "foundation/flow/lesson.h"
#include "foundation/save/save_data.h"
#include "story/tutorial/chapters.h"

/// The words that the tutorial's chapters are written in.
namespace story::steps {

enum Face { calm, worried, explaining, cheering, excited };

/// Where the cat's box stands, so that it never hides what it speaks of.
enum Place { high = 168, upper = 96, middle = -20, shelf = -52, lower = -88, low = -172, bottom = -214 };

/// `say("0_1", low, {calm, cheering})` tells "Tutorial_0_1_0" and "Tutorial_0_1_1", one face to a text.
Action say(const std::string& texts, Place place, const std::vector<Face>& faces);
/// Tells the texts of these keys, one face to a text.
Action say(const std::vector<std::pair<std::string, Face>>& lines, Place place);
/// Points at a control, named by the end of its path. A tap there runs the next step.
Action hole(std::string control);
/// Shows a drag from a control to a customer's board, and lets the player at the counter.
Action drag_to_customer(std::string control);

/// Presses a screen's real control, by calling the operation behind it.
template <class Screen, class Result, class... Arguments>
Action press(const char* tag, Result (Screen::*method)(Arguments...), Arguments... arguments) {
    return [=](Tutorial_Manager&) { std::invoke(method, *engine::find_by_tag<Screen>(tag), arguments...); };
}

template <class Screen, class Result, class... Arguments>
Action press(Result (Screen::*method)(Arguments...), Arguments... arguments) {
    return press(Screen::tag, method, arguments...);
}

using Flag = bool foundation::SaveData::*;
/// Takes the lock off a button for good.
Action unlock(std::string control, Flag flag);
Action set(Flag flag);
Action gift(int amount);

Action next();
Action next_after(float seconds = 0.5F);
Action go_to(int step);
/// The next step is passed over when its turn comes.
Action skip_one();
/// Runs `then` if the condition holds, and `otherwise` if not.
Action choose(std::function<bool(const foundation::SaveData&)> condition, TutorialStep then,
              TutorialStep otherwise);
Action leave_player_alone();

/// Ends the chapter, and names the one that is due next.
Action end(int next_chapter = foundation::lesson::none);

}  // namespace story::steps
