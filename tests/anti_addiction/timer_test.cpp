/*
 * Checks when registered timers complete: across pauses, a stopped time scale, loops and a change
 * of scene. Each test starts a whole game and lets its time pass, while callbacks count or note
 * their runs.
 */
#include "anti_addiction/utils/timer.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "support/game.h"
#include "support/records.h"

namespace com::tarvok::nbaddiction::utils {
namespace {

TEST(Timer, FollowsItsClockThroughPausesAndLoops) {
    support::TestGame game;
    game.start(support::beginner_record());
    int once = 0;
    int loops = 0;
    const auto timer = Timer::Register({.duration = 1, .onComplete = [&] { ++once; }});
    // Its handle is dropped, yet it keeps running. On real time it ignores the time scale: 0.5 + 1
    // + 1 + 2 = 4.5 seconds make 4 loops, half a period away from a miscount.
    Timer::Register({.duration = 1, .onComplete = [&] { ++loops; }, .isLooped = true, .usesRealTime = true});

    game.wait(0.5);
    timer->Pause();
    game.wait(1);
    timer->Resume();
    engine::set_time_scale(0);
    game.wait(1);
    // Half a second ran before the pause; neither the pause nor the stopped scale used up more.
    EXPECT_NEAR(timer->GetTimeRemaining(), 0.5, 0.02);
    engine::set_time_scale(1);
    game.wait(2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(loops, 4);
    Timer::CancelAllRegisteredTimers();
    game.wait(2);
    EXPECT_EQ(loops, 4);
}

TEST(Timer, OutlastsASceneUnlessItBelongsToIt) {
    support::TestGame game;
    game.start(support::beginner_record());
    struct Owner : engine::Component {};
    auto& owner = engine::scene().add_child("Owner").add<Owner>();
    std::string completed;
    Timer::Register({.duration = 1, .onComplete = [&] { completed += "free"; }});
    Timer::Register({.duration = 1, .onComplete = [&] { completed += "owned"; }, .autoDestroyOwner = owner});
    // Both the owner and the bound object go with the old scene, before their second is over.
    Timer::Register({.duration = 1, .onComplete = [&] { completed += "bound"; }})
        ->BindSceneObject(owner.object());
    game.driver().load_scene("Title");
    game.wait(2);
    EXPECT_EQ(completed, "free");
}

}  // namespace
}  // namespace com::tarvok::nbaddiction::utils
