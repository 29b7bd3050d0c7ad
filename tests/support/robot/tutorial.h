#pragma once

#include "support/game.h"

namespace support::robot {

/// Taps the cat's text or the hole under the finger, if the look shows either. Answers whether it did.
bool follow_tutorial(TestGame& game, const platform::Look& look);

/// Follows the tutorial until it lets the player at the screen again.
void finish_lesson(TestGame& game);

}  // namespace support::robot
