/*
 * Plays casts in the running game and judges them by what the screen and the scene's objects show.
 * A test first changes `saved`, then starts at sea, since the game takes its record at the start.
 * A cast goes from the tap on the cast button, through the appearance of the first fish, to the
 * return of that button. Switching the hook's collider off keeps fish from biting and so from
 * ending the cast early.
 */
#include <filesystem>

#include "engine/time/clock.h"
#include "fishing_game.h"

namespace fishing {
namespace {

using engine::Vec2;
using testing::Each;
using testing::Field;
using testing::SizeIs;

class Cast : public FishingGame {
protected:
    // Found anew at each call and dereferenced at once, so this may be asked only while a scene
    // with a gradient is running. The top colour stands for the whole gradient.
    static engine::Color water() { return engine::find_by_type<engine::Gradient>()->top; }
    static Vec2 sinker() { return engine::find_by_name("Omori")->world_position(); }

    // Returns at the first fish rather than after a fixed time, so the waits in the tests are
    // counted from there.
    void dive() {
        game.tap("Btn_Tap");
        game.wait_until([&] { return !sprites_at("Sakana_Put_Manager/Sakana").empty(); }, "the first fish");
    }
};

TEST_F(Cast, RisesForFifteenSecondsADepthThroughChangingWater) {
    saved.Hune_Lv = saved.Serect_Omori = 2;
    start_at_sea();
    const engine::Color surface = water();
    dive();
    // Out of every fish's reach, so that the depth runs out before the hooks do.
    engine::find_by_type<Turibari>()->Collider_Set(false);
    EXPECT_EQ(game.look().music, "Bgm_Umi");
    EXPECT_NEAR(water().b, 0.6886792, 1e-4) << "the descent ends one colour below the trip's depth";
    // Depth 2 means three stretches of 15 s. Seventeen seconds after the first fish the sinker is
    // in the second stretch, and the colour has changed once.
    game.wait(17);
    EXPECT_NEAR(water().b, 0.5188679, 1e-4);
    // In all 43 s have passed, two short of 3 × 15: the last stretch is still running. Fish 1 to 4
    // are those of the shallowest depth, and the sky is not yet in view.
    game.wait(26);
    EXPECT_THAT(sprites_at("Sakana_Put_Manager/Sakana"),
                Each(Field(&platform::Seen::content, testing::ContainsRegex("Sakana_[1-4]_"))));
    EXPECT_FALSE(game.shows_sprite("Sky"));

    game.wait_for_control("Btn_Tap", 6);
    // Compared exactly, not nearly: the water must come back to the very colour it had before the
    // cast.
    EXPECT_EQ(water(), surface);
    EXPECT_EQ(game.look().music, "Bgm_Namiuti");
    EXPECT_THAT(trip().sakana_get, testing::IsEmpty());
}

TEST_F(Cast, TheShaftsOfLightAndTheCragsTakeTheColourOfTheDeep) {
    saved.Hune_Lv = saved.Serect_Omori = 4;
    start_at_sea();
    const engine::Color shallows = support::tint_of("Haikei");
    EXPECT_NEAR(shallows.r, 1, 1e-4);
    EXPECT_NEAR(shallows.b, 1, 1e-4);
    dive();
    engine::find_by_type<Turibari>()->Collider_Set(false);
    EXPECT_NEAR(water().b, 0.8679245, 1e-4) << "purple over amber";
    const engine::Color shafts = support::tint_of("Haikei");
    EXPECT_GT(shafts.r, shafts.b + 0.2F);
    auto veils = game.look().sprites;
    std::erase_if(veils, [](const auto& seen) { return !seen.content.ends_with("_Veil"); });
    ASSERT_THAT(veils, testing::Not(testing::IsEmpty()));
    // Screen y grows downwards, so the greatest y is the lowest veil. The list must not be empty
    // here, because the iterator is dereferenced next.
    const auto lowest = std::ranges::max_element(veils, {}, [](const auto& seen) { return seen.centre.y; });
    const engine::Color veil = support::tint_of(lowest->path);
    EXPECT_GT(veil.a, 0.2F) << "the rock is veiled in the amber of the water";
    EXPECT_GT(veil.r, veil.b);
}

TEST_F(Cast, FollowsTheFingerWithinBoundsAndStaysOnItsLine) {
    start_at_sea();
    game.driver().tap({0, 600});
    EXPECT_NEAR(sinker().x, 0.44, 0.01) << "no steering at the surface";
    dive();
    game.driver().down({288, 900});
    // A world unit is 64 pixels, counted from the middle at 288: (352 - 288) / 64 = 1. The edges
    // would give -4.5 and 4.5, and are held at -4 and 4.
    for (const auto& [pixel, x] : {std::pair{0.0F, -4.0F}, {352.0F, 1.0F}, {576.0F, 4.0F}}) {
        game.driver().move({pixel, 900});
        EXPECT_NEAR(sinker().x, x, 0.01);
        const auto& line = engine::find_by_type<engine::Line>()->points;
        EXPECT_GT(line.front().y, 8);
        EXPECT_LT(engine::distance(line.back(), sinker()), 0.4);
    }
}

// The cast button lies over the sea, and a window may come up over it while the sinker rises: a save that
// fails is told at once.
TEST_F(Cast, IsNotSteeredByATouchThatBeganOnAButtonOrAWindow) {
    namespace fs = std::filesystem;
    start_at_sea();
    const Vec2 cast_button = game.control("Btn_Tap").centre + Vec2{70, 0};
    game.driver().tap(cast_button);
    game.wait_until([&] { return !sprites_at("Sakana_Put_Manager/Sakana").empty(); }, "the first fish");
    engine::find_by_type<Turibari>()->Collider_Set(false);
    game.wait(0.5);
    EXPECT_NEAR(sinker().x, 0.44, 0.01) << "the finger that cast still rests on the cast button";
    // Forty pixels would move a steered sinker by about 0.6, far beyond the tolerance of 0.01.
    game.driver().move(cast_button + Vec2{40, 0});
    EXPECT_NEAR(sinker().x, 0.44, 0.01);

    game.driver().tap({100, 900});
    const float steered = sinker().x;
    EXPECT_NEAR(steered, -2.94, 0.01) << "a touch on the sea steers";

    // A directory that bears this name makes the save fail when the game goes to the background,
    // which brings up the window that the test needs.
    fs::create_directory(game.folder.path() / "SaveData.tmp");
    testing::internal::CaptureStderr();
    game.run().to_background();
    game.run().to_foreground();
    game.wait_until([&] { return game.has_control("Btn_0"); }, "the notice of the failed save");
    for (const auto& control : game.look().controls) game.driver().move(control.centre);
    EXPECT_EQ(sinker().x, steered) << "under the window";
    game.driver().tap(game.control("Btn_0").centre);
    game.wait(0.2);
    EXPECT_FALSE(game.has_control("Btn_0"));
    EXPECT_EQ(sinker().x, steered) << "once the window has gone";
    testing::internal::GetCapturedStderr();
    fs::remove(game.folder.path() / "SaveData.tmp");

    game.driver().down({576, 900});
    EXPECT_NEAR(sinker().x, 4, 0.01) << "the next touch on the sea steers";
}

TEST_F(Cast, EndsWithItsLastHookAndCanBeSteeredToOneSpecies) {
    constexpr int sardine = 2;
    saved.Hune_Lv = 1;
    start_at_sea();
    const double began = engine::game_time();
    robot::cast(game);
    EXPECT_THAT(trip().sakana_get, SizeIs(4));
    EXPECT_LT(engine::game_time() - began, 20) << "a cast that runs its course takes 24 s";

    robot::cast(game, {.wanted = {sardine}});
    // The trip's list runs on from cast to cast, so the second cast's fish begin at index 4.
    const std::vector second(trip().sakana_get.begin() + 4, trip().sakana_get.end());
    EXPECT_THAT(second, testing::AllOf(SizeIs(4), Each(Field(&Catch::sakana, sardine))));
}

TEST_F(Cast, BegunUnderTheStartCaptionIsTheOnlyOne) {
    start_at_sea();
    const Vec2 button = game.control("Btn_Tap").centre;
    // Thirty taps, 0.1 s apart, cover three seconds from the start of the trip, and the button
    // must stay away after every one of them.
    for (int i = 0; i < 30; ++i) {
        game.driver().tap(button);
        game.wait(0.1);
        ASSERT_FALSE(game.has_control("Btn_Tap"));
    }
    // Calls the handler directly, past the hidden button, so the handler itself has to refuse. One
    // cast takes the stamina from 5 to 4, and a second would leave 3.
    manager().Btn_Tap();
    EXPECT_EQ(trip().tairyoku_cnt, 4);
}

}  // namespace
}  // namespace fishing
