#pragma once

#include <chrono>
#include <string>

#include "support/game.h"

/// The parts of the benchmark. Each prints its figures, and expects a process that has done nothing else.
namespace bench {

/// The two busiest screens, and then the other places where a frame might hitch.
void measure_frames();
/// From the moment at which the process was asked for.
void measure_launch(std::chrono::system_clock::time_point launched);
void measure_load(const std::string& scene);
/// A preference file with many more keys than the game's own.
void measure_preference_store();
void measure_memory();
/// The promotion panel over a list from a hostile server: many pictures that are small to send and large to
/// decode.
void measure_promotion();
/// The robot player's whole game, with its looking and thinking.
void measure_playthrough();

/// Stands at the title with everything at its top level, the deepest sinker chosen, and the longest menu and
/// queue ready for the stall.
void start_at_the_fullest(support::TestGame& game);

}  // namespace bench
