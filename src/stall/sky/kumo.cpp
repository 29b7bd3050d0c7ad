#include "stall/sky/kumo.h"

#include <cmath>

#include "engine/core/random.h"

namespace stall {

engine::Routine Kumo::drift() {
    engine::Object& cloud = object();
    const bool leftwards = _wiring.hou == Direction::left;
    const engine::Vec2 from = leftwards ? _wiring.target_right : _wiring.target_left;
    const engine::Vec2 to = leftwards ? _wiring.target_left : _wiring.target_right;
    for (;;) {
        const float seconds_per_unit = engine::random::real(5, 8);
        // Mirrored when the pace, to the nearest whole second, is odd: half of the drifts.
        cloud.get<engine::SpriteRenderer>()->flip_x = std::lround(seconds_per_unit) % 2 != 0;
        co_await engine::tween::move_x(cloud, to.x, seconds_per_unit * std::abs(to.x - cloud.position.x))
            .ease(engine::Ease::out_quad);
        cloud.position = {from.x, engine::mix(from.y, to.y, engine::random::real(0, 1))};
    }
}

}  // namespace stall
