#pragma once

namespace publisher {

/// Starts the trackers, and holds the game still while an ad covers it.
class NimbraSystem {
public:
    static void InitAllSystem();

    /// Stops game time and raises PAUSE_GAME; or restores the time scale and raises LIVE_GAME.
    static void SetGamePauseActive(bool pause);
    static bool IsGamePause();
};

}  // namespace publisher
