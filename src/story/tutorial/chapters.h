#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

#include "foundation/flow/scenes.h"

namespace story {

class Tutorial_Manager;

using Action = std::function<void(Tutorial_Manager&)>;
using TutorialStep = std::vector<Action>;

/// One lesson of the tutorial.
struct Chapter {
    std::string_view scene;
    std::map<int, TutorialStep> steps;
    /// The first chapter moves on into the stall, from this step on.
    int first_step_in_stall = std::numeric_limits<int>::max();
    /// Runs in any other scene. Without it, the chapter waits for its own.
    Action elsewhere;

    std::string_view scene_of(int step) const {
        return step >= first_step_in_stall ? foundation::scenes::stall.name : scene;
    }
};

/// Nothing for a number that is no chapter's.
const Chapter* find_chapter(int number);

/// Notices are told once, when no chapter is under way.
bool is_notice(int number);
const TutorialStep& notice_step(int number);

}  // namespace story
