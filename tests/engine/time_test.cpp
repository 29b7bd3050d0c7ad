/*
 * Moves the virtual clock on and checks what has happened by then to routines, delayed calls,
 * tweens and the date. The fixture gives each test one object with a probe, already created and
 * started, and an empty events list. Routines and calls record a text when their time comes, while
 * tweens are judged by the object's position. Times are chosen to fall between or just before the
 * moments that matter, so a frame too many or too few can show.
 */
#include "bare_engine.h"
#include "engine/time/clock.h"

namespace {

using engine::Object;
using engine::Routine;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
namespace tween = engine::tween;

class Time : public BareEngine {
protected:
    Time() {
        // The members below are set up before this body runs, so this frame creates and starts the
        // probe, and those events are then cleared away.
        driver.frames(1);
        events.clear();
    }

    Routine wait_then(engine::Waiting wait, std::string what) {
        co_await wait;
        events.push_back(what);
    }

    Routine journey() {
        events.emplace_back("begun");
        // The inner routine has to finish before the move begins, so the whole journey takes two
        // seconds.
        co_await wait_then(engine::seconds(1), "inner");
        co_await tween::move_x(object, 3, 1);
        events.emplace_back("arrived");
    }

    Object& object = add("object");
    Probe& probe = object.add<Probe>(events);
};

TEST_F(Time, TheTimeScaleStopsGameTimeOnly) {
    engine::set_time_scale(0);
    probe.start_routine(wait_then(engine::seconds(0.5F), "game routine"));
    probe.start_routine(wait_then(engine::real_seconds(0.5F), "real routine"));
    probe.after(0.6F, note("game call"));
    probe.after_real(0.6F, note("real call"));
    driver.wait(2);
    EXPECT_THAT(take_events(), ElementsAre("real routine", "real call"));

    engine::set_time_scale(1);
    // At sixty frames a second, 29 frames are just short of 0.5 seconds, and seven more make 0.6.
    // The waits thus begin from nothing here; the two seconds at scale zero did not count.
    driver.frames(29);
    EXPECT_THAT(events, IsEmpty());
    driver.frames(7);
    EXPECT_THAT(events, ElementsAre("game routine", "game call"));
}

TEST_F(Time, ALongStallCountsAsOneShortFrame) {
    probe.after_real(1, note("called"));
    // A single frame of 60 seconds is cut to less than one, or the call would be due.
    run.frame(60);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Time, ARoutineAwaitsRoutinesAndTweens) {
    probe.start_routine(journey());
    // A routine runs up to its first wait within start_routine, before any frame.
    EXPECT_THAT(events, ElementsAre("begun"));
    driver.wait(1.5);
    // One second went to the inner routine, and half the move to 3 is done. A frame of it covers
    // 0.05, so the tolerance shows that none is lost between the two waits.
    EXPECT_NEAR(object.position.x, 1.5, 0.01);
    driver.wait(0.6);
    EXPECT_THAT(events, ElementsAre("begun", "inner", "arrived"));
}

TEST_F(Time, HidingEndsRoutinesForGoodButNotDelayedCalls) {
    probe.start_routine(wait_then(engine::seconds(1), "routine"));
    probe.after(1, note("call"));
    object.hide();
    // A routine begun on a hidden object does not run, even once the object is shown again.
    probe.start_routine(wait_then(engine::seconds(1), "begun while hidden"));
    object.show();
    probe.start_routine(wait_then(engine::seconds(1), "stopped")).stop();
    driver.wait(2);
    EXPECT_THAT(events, ElementsAre("call"));
}

TEST_F(Time, AKilledTweenStaysAndACompletedOneArrivesOnce) {
    const auto killed = tween::move_x(object, 10, 1).on_complete(note("killed"));
    const auto completed = tween::move_y(object, 10, 1).on_complete(note("completed"));
    driver.wait(0.5);
    killed.kill();
    completed.complete();
    // The second call, like completing the killed tween below, must neither move the object nor
    // report again.
    completed.complete();
    killed.complete();
    EXPECT_THAT(events, ElementsAre("completed"));
    driver.wait(1);
    // Killed halfway through a move to 10, so it stays at 5, and its completion is not reported.
    EXPECT_NEAR(object.position.x, 5, 0.01);
    EXPECT_EQ(object.position.y, 10);
    EXPECT_EQ(events.size(), 1);
}

TEST_F(Time, LoopsAndSequencesPassThroughTheirStations) {
    struct Case {
        const char* name;
        std::function<void()> begin;
        // The expected x after each further 0.75 seconds. For yoyo: 3 on the way out, 2 on the way
        // back after 1.5 seconds, and 0 after 2.25, when both loops are over.
        std::vector<float> each_three_quarters;
    };
    const auto there_and_half_back = [&] {
        return tween::sequence(object, {tween::move_x(object, 4, 0.5F), tween::move_x(object, 2, 0.5F)});
    };
    for (const Case& each : std::vector<Case>{
             {"delay", [&] { tween::move_x(object, 4, 1).delay(1); }, {0, 2, 4}},
             {"restart", [&] { tween::move_x(object, 4, 1).loops(2); }, {3, 2, 4}},
             {"yoyo", [&] { tween::move_x(object, 4, 1).loops(2, engine::Loop::yoyo); }, {3, 2, 0}},
             {"flash", [&] { tween::move_x(object, 4, 1.5F).ease(engine::Ease::out_flash); }, {4, 0}},
             {"sequence", there_and_half_back, {3, 2}},
             {"looped sequence", [&] { there_and_half_back().loops(3); }, {3, 4, 2, 2}},
         }) {
        SCOPED_TRACE(each.name);
        // The moves start from where the object stands, so it is put back before the next case
        // begins.
        object.position = {};
        each.begin();
        for (const float x : each.each_three_quarters) {
            driver.wait(0.75);
            EXPECT_NEAR(object.position.x, x, 0.01);
        }
    }
}

TEST_F(Time, AWorldMoveGoesThroughItsParentsSpace) {
    object.position = {1, 1};
    object.scale = {2, 2};
    Object& child = object.add_child("child");
    tween::move_world(child, {5, -1}, 0.1F);
    driver.wait(0.2);
    // The parent's place is taken off and its scale divided out: (5 - 1) / 2 is 2 and (-1 - 1) / 2
    // is -1.
    EXPECT_EQ(child.position, (Vec2{2, -1}));
}

TEST_F(Time, TheDateFollowsTheVirtualClockInItsZone) {
    const engine::Moment moment = platform::parse_moment("2024-02-29T23:59:59-05:30");
    EXPECT_EQ(moment.utc_milliseconds, 1'709'270'999'000);
    // The weekday follows the zone's own date, a Thursday counted as 4 from Sunday as 0. In UTC it
    // is already Friday, 1 March.
    EXPECT_EQ(moment.local().weekday, 4);
    EXPECT_THROW(platform::parse_moment("2026-02-29T00:00:00Z"), std::invalid_argument);

    // The extra second past a full minute shows that the seconds carry over into the minutes.
    driver.wait(61);
    const engine::CivilTime local = engine::now().local();
    EXPECT_EQ(std::tuple(local.year, local.month, local.day, local.hour, local.minute, local.second),
              std::tuple(2026, 1, 2, 20, 31, 1));
}

}  // namespace
