// On the largest window that a screen gives the game, no picture is enlarged so far beyond the pixels that it
// was baked with that it looks soft.

#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/core/stage.h"
#include "support/game.h"
#include "support/records.h"
#include "support/robot/player.h"

namespace {

constexpr float most_enlarged = 1.25F;
constexpr int frames_between_looks = 15;

/// Looks at the screen now and then as the game is played, and keeps the worst of each picture.
class Magnifier {
public:
    explicit Magnifier(support::TestGame& game) : _game(&game) {
        game.options.screen.width = 1188;
        game.options.screen.height = 2112;
    }

    /// Starts looking; a launch makes a new driver, so this follows it.
    void watch() {
        _game->driver().after_frame = [this] {
            if (++_frames % frames_between_looks == 0) look();
        };
    }

    void look() {
        for (const platform::Seen& sprite : _game->look().sprites) {
            if (sprite.scale <= most_enlarged) continue;
            std::string& worst = _enlarged[sprite.content];
            const std::string seen =
                fmt::format("{:.2f} in {} at {}", sprite.scale, engine::scene_name(), sprite.path);
            if (worst.empty() || worst < seen) worst = seen;
        }
    }

    void expect_none_enlarged() const {
        for (const auto& [sprite, worst] : _enlarged) ADD_FAILURE() << sprite << ": " << worst;
    }

private:
    support::TestGame* _game;
    std::map<std::string, std::string> _enlarged;
    int _frames = 0;
};

TEST(Sharpness, NoSceneEnlargesAPictureOnTheLargestWindow) {
    support::TestGame game;
    Magnifier magnifier(game);
    game.start(support::complete_record());
    magnifier.watch();
    ASSERT_THAT(engine::stage().scene_names(), testing::Contains("S_Ending"));
    game.visit_every_scene(25, 120);
    magnifier.expect_none_enlarged();
}

TEST(Sharpness, NothingOnTheWayThroughTheGameIsEnlargedOnTheLargestWindow) {
    support::TestGame game;
    Magnifier magnifier(game);
    game.launch();
    magnifier.watch();
    support::robot::play_to_the_credits(game);
    magnifier.expect_none_enlarged();
}

}  // namespace
