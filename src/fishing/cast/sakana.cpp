/*
 * Runs one fish through its two states. Syoki_Set prepares it, new or reused, to swim between two
 * edges; Sakana_Hit then makes it a child of the hook, and from there each update swings it as a
 * pendulum instead of swimming. Both states write the object's position, so _sakana_move decides
 * which one runs.
 */
#include "fishing/cast/sakana.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/time/clock.h"
#include "foundation/data/pictures.h"

namespace fishing {
namespace {

using engine::Vec2;
namespace random = engine::random;

/// World units a second, by fish id; there is no fish 0.
constexpr std::array<float, 29> swim_speed{0.5F,                                   //
                                           0.6F, 1.2F, 0.7F, 0.1F, 0,    0.7F, 1,  //
                                           1.2F, 0.7F, 0.3F, 1,    1,    0.7F, 1,  //
                                           1,    0.3F, 1,    1.6F, 0.9F, 0.3F, 0,  //
                                           1.5F, 1.3F, 0.3F, 0.9F, 0.2F, 0.1F, 0.8F};
constexpr float haba_small = -8;
constexpr float haba_big = 8;

/// The share of a picture that is body, and not fins or empty corners.
constexpr Vec2 body_share{0.8F, 0.55F};

// A hooked fish is a damped pendulum that trails behind the hook. Angles are degrees.
constexpr float trail_per_unit = 22;
constexpr float widest_swing = 50;
constexpr float stiffness = 45;
constexpr float damping = 4;
constexpr float first_kick = 160;

}  // namespace

void Sakana::Syoki_Set(int sakana, bool tenmetu) {
    _sakana_nam = sakana;
    _sakana_move = true;
    tenmetu_set_Sprite(tenmetu);
    _animator->set_controller(fmt::format("Animator/Sakana/Sakana_{}_0", sakana));
    _animator->set_bool("Move", true);
    // This needs _sakana_nam to be set already, since the speed is looked up by it.
    head(random::integer(0, 2) == 1);

    const Vec2 body =
        foundation::fish_picture(sakana)->native_size() * body_share / engine::canvas_units_per_world_unit;
    _mouth = body.x / 2;
    _collider2D->shape = engine::Collider::box(body);
    _collider2D->enabled = true;
}

void Sakana::Sakana_Hit(engine::Object& hook) {
    _sakana_move = false;
    _collider2D->enabled = false;
    _animator->set_bool("Move", false);
    object().set_parent(hook);
    const bool faces_left = object().scale.x > 0;
    _hanging_angle = static_cast<float>(faces_left ? random::integer(270, 340) : random::integer(20, 90));
    // Starting from the hook's present place makes the first pull zero. A value left from an
    // earlier catch would throw the fish to one side.
    _hook_x = hook.world_position().x;
    _swing = 0;
    _swing_speed = faces_left ? -first_kick : first_kick;
    dangle();
}

// The picture faces left at scale 1, so heading right mirrors it. The id must lie within the speed
// table, or at() throws.
void Sakana::head(bool right) {
    _speed = right ? swim_speed.at(_sakana_nam) : -swim_speed.at(_sakana_nam);
    object().scale = {right ? -1.0F : 1.0F, 1};
}

void Sakana::swim() {
    const float x = object().position.x + _speed * engine::delta_time();
    // A fish beyond an edge is turned to face inwards and then clamped to the edge, so its next
    // step leads back.
    if (x > haba_big || x < haba_small) head(x < haba_small);
    object().position.x = std::clamp(x, haba_small, haba_big);
}

void Sakana::dangle() {
    const float hook_x = object().parent()->world_position().x;
    // How far the hook has moved sideways since the last call. At 22 degrees a unit, a move of 0.5
    // to the right swings the fish by -11 degrees, before the limit.
    const float pulled = hook_x - std::exchange(_hook_x, hook_x);
    const float step = engine::delta_time();
    _swing_speed -= (_swing * stiffness + _swing_speed * damping) * step;
    _swing = std::clamp(_swing + _swing_speed * step - pulled * trail_per_unit, -widest_swing, widest_swing);
    object().angle = _hanging_angle + _swing;
    // Shifts the fish by half its body so that the mouth, not the middle, sits on the hook. The
    // angle has to be set first, because the local transform includes it.
    object().position = object().local_transform().direction({_mouth, 0});
}

}  // namespace fishing
