#pragma once

#include <gmock/gmock.h>

#include "engine/services/audio.h"
#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "support/game.h"
#include "support/records.h"

/// A game on the home screen.
class AtHome : public testing::Test {
protected:
    void start(const foundation::SaveData& saved) { game.start(saved, "S_Serect"); }
    void revisit() {
        game.driver().load_scene("S_Serect");
        game.wait(0.1);
    }
    /// Taps, and lets what pops come to rest.
    void press(std::string_view control) {
        game.tap(control);
        game.wait(0.3);
    }
    /// Whether a picture on the screen belongs to the object whose path ends so.
    bool shows(std::string_view path) const {
        return std::ranges::any_of(
            game.look().sprites, [&](const auto& seen) { return support::path_ends_with(seen.path, path); });
    }
    /// The money counter, once it has finished counting.
    std::string counter() {
        game.wait(1.1);
        return game.text_of("Money/Text");
    }
    static foundation::SaveData& record() { return support::TestGame::record(); }

    support::TestGame game;
};
