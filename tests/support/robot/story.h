#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/game.h"

/// What a reader does in a story. Each waits for the story's scene, if it is still on its way. Unlike the
/// other skills these look behind the screen, for the part of a line that is not typed yet.
namespace support::robot {

/// Taps through the story until the next scene is up. `answers` are the buttons to press at its choices, in
/// order; when they run out, the first. Returns the lines that were read and the answers that were given.
std::vector<std::string> read_story(TestGame& game, std::vector<int> answers = {});

/// The same, but stops as soon as the line with that key begins.
void read_story_until(TestGame& game, std::string_view line_key, std::vector<int> answers = {});

/// Completes the line that is being typed, and goes on from it.
void read_line(TestGame& game);

/// Presses skip, and waits until the next scene is up.
void skip_story(TestGame& game);

}  // namespace support::robot
