/*
 * Steps the engine frame by frame and checks the order in which it calls game code. Probe
 * components append lines such as "first start" to the shared events list, and note(text) makes a
 * callback that appends its text. A test builds objects, moves time on through driver and usually
 * compares the whole list, so an extra or misplaced call fails as surely as a lacking one.
 * take_events also empties the list for the next step, while reading events leaves it as it was.
 * The table of triggers lets two tests run one handler from five different places in the engine.
 */
#include "bare_engine.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"

namespace {

using engine::Object;
using engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LifeCycle = BareEngine;

TEST_F(LifeCycle, EveryCreatedComesBeforeAnyStartAndAHiddenObjectWaits) {
    Ref<Object> hidden;
    engine::stage().add_scene("Three", [&](Object& root) {
        // The first child gets its Probe after the second one does, yet "first created" is
        // expected first: the order follows the children, not the adding of components.
        Object& first = root.add_child("first");
        root.add_child("second").add<Probe>(events);
        first.add<Probe>(events);
        hidden = root.add_child("hidden");
        hidden->add<Probe>(events);
        hidden->hide();
        // Building the scene calls nothing yet; the created calls come once the whole scene
        // stands.
        EXPECT_THAT(events, IsEmpty());
    });
    driver.load_scene("Three");
    EXPECT_THAT(take_events(), ElementsAre("first created", "second created", "first start", "second start"));

    hidden->get<Probe>()->on_update = note("hidden update");
    hidden->show();
    // Showing the object creates its component at once, without a frame, but the start waits for
    // the next frame.
    EXPECT_THAT(take_events(), ElementsAre("hidden created"));
    driver.frames(1);
    // The second frame passes while the object is hidden, so a single update is expected, and
    // showing it again repeats neither created nor start.
    hidden->hide();
    driver.frames(1);
    hidden->show();
    EXPECT_THAT(take_events(), ElementsAre("hidden start", "hidden update"));
}

TEST_F(LifeCycle, WhatAnUpdateShowsIsUpdatedInThatFrameWhenItComesLaterAndWhatItAddsInTheNext) {
    std::vector<Object*> objects;
    for (const std::string name : {"early", "shower", "later", "goer"}) {
        Object& object = add(name);
        object.add<Probe>(events).on_update = note(name + " update");
        objects.push_back(&object);
    }
    Object& early = *objects[0];
    Object& later = *objects[2];
    driver.frames(1);
    // This first frame also yields created and start lines, so the check asks for a superset
    // rather than the exact list.
    EXPECT_THAT(take_events(), testing::IsSupersetOf({"early update", "later update", "goer update"}));
    early.hide();
    later.hide();
    driver.frames(1);
    EXPECT_THAT(take_events(), ElementsAre("shower update", "goer update"));

    bool shown = false;
    objects[1]->get<Probe>()->on_update = [&] {
        events.emplace_back("shower update");
        // The exchange returns the old value, so the changes below are made on the first call and
        // later calls stop here.
        if (std::exchange(shown, true)) return;
        early.show();
        later.show();
        objects[3]->hide();
        add("newcomer").add<Probe>(events).on_update = note("newcomer update");
    };
    driver.frames(1);
    // The shower runs second of four. The early object's turn has passed, so it waits a frame; the
    // later one still gets its turn; the goer is hidden before its own. The newcomer is created at
    // once and started in this frame, but first updated in the next.
    EXPECT_THAT(take_events(),
                ElementsAre("shower update", "newcomer created", "later update", "newcomer start"));
    driver.frames(1);
    EXPECT_THAT(take_events(),
                ElementsAre("early update", "shower update", "later update", "newcomer update"));
}

TEST_F(LifeCycle, AReservedHandleFillsWhenItsComponentIsAddedAndEmptiesWithIt) {
    Object& object = add("holder");
    const Ref<Probe> handle = object.reserve<Probe>();
    EXPECT_FALSE(handle);
    const Probe* added = &object.add<Probe>(events);
    EXPECT_EQ(handle.get(), added);

    handle->remove();
    // The removal has taken effect after a frame. The handle then reads as empty and throws when
    // used, while the object itself lives on.
    driver.frames(1);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->note("x"), std::logic_error);
    EXPECT_TRUE(engine::find_by_name("holder"));
}

// The function is taken by value because a coroutine keeps its by-value parameters in its own
// frame. A reference to the caller's temporary would dangle by the time the next frame resumes it.
engine::Routine later(std::function<void()> call) {
    co_await engine::next_frame();
    call();
}

/// Each way in which the engine calls game code.
struct Trigger {
    const char* name;
    // Arranges for the given function to be called by the engine on behalf of the probe. The call
    // may still be pending on return, so the caller has to run frames afterwards.
    std::function<void(Probe&, std::function<void()>, platform::Driver&)> fire;
};

const std::vector<Trigger> triggers{
    {"update", [](Probe& probe, auto act, auto&) { probe.on_update = act; }},
    {"routine", [](Probe& probe, auto act, auto&) { probe.start_routine(later(act)); }},
    {"tween",
     [](Probe& probe, auto act, auto&) { engine::tween::scale(probe.object(), 2, 0.01F).on_complete(act); }},
    {"message",
     [](Probe& probe, auto act, auto&) {
         constexpr engine::Message go{"Go"};
         probe.on(go, act);
         probe.invoke(go, 0);
     }},
    {"button",
     [](Probe& probe, auto act, platform::Driver& driver) {
         // The object needs an extent for the tap to hit, and the button acts on the press.
         probe.object().size = {4, 4};
         probe.object().add<engine::Button>(act, engine::Button::Trigger::press);
         driver.tap({288, 512});
     }},
};

TEST_F(LifeCycle, AHandlerMayDestroyItsOwnObjectOrSceneAndGoOnButNothingOfItActsAfterwards) {
    for (const bool whole_scene : {false, true}) {
        for (const Trigger& trigger : triggers) {
            SCOPED_TRACE(testing::Message() << trigger.name << (whole_scene ? ", scene" : ", object"));
            // Both are handles rather than plain references, so that they can be asked after the
            // destruction whether their targets are gone.
            const Ref<Probe> probe = add("window").add<Probe>(events);
            const Ref<Object> child = probe->object().add_child("child");
            driver.frames(1);
            events.clear();
            // Destruction is put off until the handler is done: the handle must still work on the
            // lines after destroy or load_scene, or "went on" would never be recorded. What is
            // begun here belongs to a doomed object and must not come to pass.
            const auto act = [&] {
                whole_scene ? engine::load_scene("Empty") : probe->object().destroy();
                probe->note("went on");
                probe->after(0.1F, note("late call"));
                probe->start_routine(later(note("late routine")));
                engine::tween::move_x(*child, 1, 0.1F).on_complete(note("late tween"));
            };
            trigger.fire(*probe, act, driver);
            // One second outlasts the delays of 0.1, so a late call, routine or tween would have
            // shown itself by now.
            driver.wait(1);
            EXPECT_THAT(events, ElementsAre("window went on", "window destroyed"));
            EXPECT_FALSE(probe);
            EXPECT_FALSE(child);
        }
    }
}

TEST_F(LifeCycle, AnErrorInAHandlerIsAFaultAndTheFrameGoesOn) {
    for (const Trigger& trigger : triggers) {
        SCOPED_TRACE(trigger.name);
        // Loading anew drops the objects of the previous trigger, whose names are used again here.
        driver.load_scene("Empty");
        Probe& failing = add("failing").add<Probe>(events);
        int updates = 0;
        add("neighbour").add<Probe>(events).on_update = [&] { ++updates; };
        // Firing the button trigger drives the engine itself, so the updates are compared with the
        // frame counter instead of a fixed two.
        const auto first_frame = engine::frame_number();
        trigger.fire(
            failing, [] { throw std::runtime_error("boom"); }, driver);
        driver.frames(2);
        // Exactly one fault is expected, even for the update trigger, whose throwing handler stays
        // set through both frames.
        EXPECT_THAT(engine::take_faults(), ElementsAre(HasSubstr("boom")));
        EXPECT_EQ(updates, engine::frame_number() - first_frame);
        // The neighbour's handler refers to the local counter, which ends with this pass of the
        // loop, while the object lives until the next load. Clearing both handlers keeps them from
        // being called in between.
        failing.on_update = engine::find_by_name("neighbour")->get<Probe>()->on_update = nullptr;
    }
}

TEST_F(LifeCycle, AKeptObjectAndItsRoutinesSurviveASceneLoad) {
    Probe& kept = add("kept").add<Probe>(events);
    kept.object().keep();
    // The half second runs out after the load, so the call proves that the pending work was kept
    // along with the object.
    kept.after(0.5F, note("called"));
    add("lost").add<Probe>(events);
    driver.frames(1);
    events.clear();
    driver.load_scene("Empty");
    driver.wait(1);
    EXPECT_THAT(events, ElementsAre("lost destroyed", "called"));
    // An unknown scene name is refused in the call itself, not on a later frame.
    EXPECT_THROW(engine::load_scene("Nowhere"), std::invalid_argument);
}

TEST_F(LifeCycle, LookUpsFindActiveObjectsOnly) {
    Object& parent = add("parent");
    Object& child = parent.add_child("child");
    child.tag = "Tag";
    const Ref<Probe> probe = child.add<Probe>(events);
    EXPECT_EQ(engine::find_by_tag<Probe>("Tag"), probe);
    // The child is not hidden itself; a hidden parent is enough to take it out of every look-up
    // tried here.
    parent.hide();
    EXPECT_FALSE(engine::find_by_tag("Tag"));
    EXPECT_FALSE(engine::find_by_type<Probe>());
    parent.show();
    EXPECT_EQ(engine::find_by_type<Probe>(), probe);
    // No frame runs before the next check: a destroyed object is no longer found from this moment.
    parent.destroy();
    EXPECT_FALSE(engine::find_by_tag("Tag"));
}

// A message goes by a declared name, never by a text that could be misspelt.
static_assert(!std::is_convertible_v<const char*, engine::Message>);

TEST_F(LifeCycle, AMessageReachesEveryComponentThatDeclaresIt) {
    constexpr engine::Message count{"Count"};
    Object& object = add("object");
    // Of three probes on one object, the first takes the argument, the second declares nothing and
    // is passed over, and the third leaves the argument out.
    object.add<Probe>(events).on(count, [&](int n) { events.push_back(std::to_string(n)); });
    object.add<Probe>(events);
    object.add<Probe>(events).on(count, note("without its argument"));
    events.clear();
    object.send(count, 7);
    // A message without a listener, like a tag without an object below, is no error and has no
    // effect.
    object.send(engine::Message("Unheard"));
    object.send_by_name("Count", 9);
    engine::send_to_tag("Nobody", count, 8);
    EXPECT_THAT(events, ElementsAre("7", "without its argument", "9", "without its argument"));
}

TEST_F(LifeCycle, TheApplicationsNoticesComeInAPhonesOrderAndNoFrameRunsInTheBackground) {
    add("a").add<Probe>(events);
    driver.frames(1);
    events.clear();
    const double before = engine::real_time();
    run.to_background();
    // The repeated notice must change nothing: one "paused" and one "unfocused" are expected.
    // Coming back reports the two in reverse, focus before resume.
    run.to_background();
    driver.wait(30);
    run.to_foreground();
    // The thirty seconds in the background count towards uptime but not towards real_time, which
    // stands still without frames.
    EXPECT_EQ(engine::real_time(), before);
    EXPECT_GT(engine::uptime(), 30);
    engine::quit();
    driver.frames(3);
    run.end();
    EXPECT_THAT(events, ElementsAre("a paused", "a unfocused", "a focused", "a resumed", "a quit"));
}

}  // namespace
