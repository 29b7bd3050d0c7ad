// The window paints only what has changed, over what the frames before left on the screen. Through every
// scene and the robot's whole game, that always comes to what a whole frame would show.

#include "support/repaint.h"

#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "support/game.h"
#include "support/records.h"
#include "support/robot/player.h"

namespace {

/// Before each comparison, this many frames are painted as the window paints them, the first of them whole.
constexpr int frames_refreshed = 20;
constexpr int mismatches_told = 5;

/// Now and then refreshes the screen after each of a few frames, as the window does, and compares what that
/// left on it with a whole frame.
class RepaintCheck {
public:
    /// Compares once in so many frames; in the others, nothing is drawn.
    RepaintCheck(support::TestGame& game, int frames_between_comparisons)
        : _game(&game), _period(frames_between_comparisons) {}

    /// A launch makes a new driver, so this follows it.
    void watch() {
        _game->driver().after_frame = [this] {
            const int phase = ++_frames % _period;
            if (phase < _period - frames_refreshed) return;
            _game->platform().refresh();
            if (phase == _period - 1) compare();
        };
    }

    void expect_all_alike() const {
        EXPECT_GT(_comparisons, 0);
        EXPECT_EQ(_mismatches, 0) << "of " << _comparisons << " comparisons";
    }

private:
    void compare() {
        platform::Headless& platform = _game->platform();
        // A picture stretched while its size changes is made sharp by the next refresh, even when nothing
        // else has changed; a whole frame never stretches one.
        while (platform.stretched_for_now()) platform.refresh();
        ++_comparisons;
        const int unlike = support::pixels_unlike_a_whole_frame(platform);
        if (unlike == 0) return;
        if (++_mismatches <= mismatches_told) {
            ADD_FAILURE() << unlike << " pixels unlike a whole frame in " << engine::scene_name() << " at "
                          << _game->look().time << " s";
        }
    }

    support::TestGame* _game;
    int _period;
    int _frames = 0;
    int _comparisons = 0;
    int _mismatches = 0;
};

TEST(Repaint, EverySceneLooksAsAWholeFrameWould) {
    support::TestGame game;
    RepaintCheck check(game, 60);
    game.start(support::complete_record());
    check.watch();
    game.visit_every_scene(12, 60);
    check.expect_all_alike();
}

TEST(Repaint, TheRobotsWholeGameLooksAsAWholeFrameWould) {
    support::TestGame game;
    RepaintCheck check(game, 600);
    game.launch();
    check.watch();
    support::robot::play_to_the_credits(game);
    check.expect_all_alike();
}

}  // namespace
