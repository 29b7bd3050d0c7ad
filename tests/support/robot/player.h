#pragma once

#include <string>
#include <vector>

#include "support/game.h"
#include "support/robot/ledger.h"

namespace support::robot {

struct Habits {
    /// Takes whatever is offered for an ad: doubled takings, overtime, the vendor's help and the odd job.
    bool watches_ads = true;
};

/// What the player saw on the way.
struct Playthrough {
    Ledger ledger;
    int stamps = 0;
    std::vector<std::string> scenes;  ///< In the order in which each was first seen.
    double game_seconds = 0;

    int days() const { return ledger.count(Ledger::Item::takings); }
    int trips() const { return ledger.count(Ledger::Item::trip); }
};

/// Plays a game that has just been launched on an empty folder: the tutorial, every stamp and story, the
/// credits and one more day. It stops on the home screen. It sees only what `look` shows and acts only
/// through the pointer. Throws when it is stuck, or when the home screen's money is not what its ledger says.
Playthrough play_to_the_credits(TestGame& game, Habits habits = {});

}  // namespace support::robot
