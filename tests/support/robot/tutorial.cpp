/*
 * Gets through a lesson by tapping the first control under Tutorial_Manager/ in each look, until
 * only other controls are shown.
 */
#include "support/robot/tutorial.h"

namespace support::robot {

bool follow_tutorial(TestGame& game, const platform::Look& look) {
    const auto asked = std::ranges::find_if(
        look.controls, [](const auto& control) { return control.path.starts_with("Tutorial_Manager/"); });
    if (asked != look.controls.end()) game.driver().tap(asked->centre);
    return asked != look.controls.end();
}

void finish_lesson(TestGame& game) {
    game.wait_until(
        [&] {
            // A look without any controls does not count as the end, so the wait goes on.
            const platform::Look look = game.look();
            return !follow_tutorial(game, look) && !look.controls.empty();
        },
        "the lesson to end", 60);
}

}  // namespace support::robot
