#pragma once

#include <functional>
#include <vector>

#include "support/game.h"

/// What a player does on a fishing trip, knowing only what is on the screen and using only the pointer.
namespace support::robot {

struct FishingPlan {
    /// The ids of the fish to steer for, around all others. Empty means any fish.
    std::vector<int> wanted{};
    /// Steers around every fish.
    bool catch_nothing = false;
    /// Watches the vendor's videos instead of declining them.
    bool accept_offers = false;
    /// Asked first at each look, for whatever else may come up, such as the tutorial. Answers whether it
    /// acted.
    std::function<bool(const platform::Look&)> interruption{};
};

/// Opens the departure panel and turns it to that depth.
void choose_depth(TestGame& game, int depth);

/// From the home screen until the sea is up: pays, or takes the free trip at depth 0.
void depart(TestGame& game, int depth);

/// The same through the target-fish service, which must be ready.
void depart_for(TestGame& game, int fish);

/// Casts once and steers, until the catch is unloaded and the game asks something or shows the result.
void cast(TestGame& game, const FishingPlan& plan = {});

/// Casts until there is something else to do: an offer to answer, or the result.
void cast_while_possible(TestGame& game, const FishingPlan& plan = {});

/// Plays the trip from wherever it stands until the home screen is up, with its interstitial closed.
void fish_until_home(TestGame& game, const FishingPlan& plan = {});

}  // namespace support::robot
