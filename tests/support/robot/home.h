#pragma once

#include "support/game.h"
#include "support/robot/strategy.h"

/// What a player does on the home screen. Each begins with no panel open, and the money that it answers with
/// is the amount that the screen showed.
namespace support::robot {

/// The money counter, which takes a second to follow a change.
int read_purse(const platform::Look& look);

/// Looks through today's menu, and closes it again.
Pantry read_pantry(TestGame& game);

/// Puts those sushi on the plates and presses the start button.
void open_stall(TestGame& game, std::vector<int> menu);

/// The price on the level-up button that is in view.
int read_level_price(const platform::Look& look);
int improve_stall(TestGame& game);
int improve_boat(TestGame& game);
int improve_sushi(TestGame& game, int sushi);

/// Takes the odd job that is on offer, sits through its ad if it has one, and collects the pay.
int do_odd_job(TestGame& game);

/// Picks a story from the list and agrees to see it.
void replay_story(TestGame& game, int story);

}  // namespace support::robot
