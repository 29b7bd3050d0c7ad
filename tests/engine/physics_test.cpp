/*
 * Lets colliders touch and bodies fall over a number of frames, then checks the contacts reported
 * and the places where things come to rest.
 */
#include "engine/physics/physics.h"

#include "bare_engine.h"

namespace {

using engine::Body;
using engine::Collider;
using engine::Object;
using testing::ElementsAre;
using Physics = BareEngine;

TEST_F(Physics, ATriggerReportsEachContactOnceAsItBegins) {
    auto& hook = add("hook").add<Collider>(Collider::circle(0.5F));
    hook.on_enter = [&](Collider& other) { events.push_back(other.object().name); };
    auto& fish = engine::scene().add_child("fish", {2, 0}).add<Collider>(Collider::box({2, 1}));
    driver.frames(2);
    EXPECT_TRUE(hook.touching().empty());

    // At first the fish spans x from 1 to 3 and the hook ends at 0.5. Doubled, it spans 0 to 4 and
    // overlaps; the negative sign mirrors it without losing the contact.
    fish.object().scale.x = -2;
    driver.frames(5);
    EXPECT_THAT(events, ElementsAre("fish"));

    // Disabling ends the contact, so enabling begins a new one and reports it again.
    fish.enabled = false;
    driver.frames(1);
    fish.enabled = true;
    driver.frames(1);
    EXPECT_THAT(events, ElementsAre("fish", "fish"));
}

TEST_F(Physics, ABodyFallsOntoAFixedOneAndGoesAlongWithTheirParent) {
    Object& boat = add("boat");
    boat.add<Collider>(Collider::edge({{-2, 2}, {-2, 0}, {2, 0}, {2, 2}}));
    boat.add<Body>(Body::Kind::fixed);
    const auto drop = [&](float x) -> Body& {
        Object& fish = boat.add_child("fish", {x, 3});
        fish.scale = {0.5F, 0.5F};
        fish.add<Collider>(Collider::box({2, 1}));
        return fish.add<Body>(Body::Kind::dynamic);
    };
    const Object& fallen = drop(-1).object();
    Body& frozen = drop(1);
    driver.frames(1);
    frozen.set_kind(Body::Kind::fixed);
    driver.wait(3);
    // The height of 1 is halved by the scale, so the centre rests 0.25 above the floor at 0.
    EXPECT_NEAR(fallen.position.y, 0.25, 0.03);
    EXPECT_NEAR(frozen.object().position.y, 3, 0.03);

    engine::tween::move_y(boat, 20, 1);
    driver.wait(2);
    EXPECT_NEAR(fallen.world_position().y, 20.25, 0.03);
}

}  // namespace
