#pragma once

#include "engine/core/object.h"

namespace story {

/// What lies over what on the stage.
namespace stage_order {

inline constexpr int backdrop = 0;
inline constexpr int lantern_light = 1;
inline constexpr int flashback_backdrop = 2;
inline constexpr int stall_inside = 3;
/// Whatever stands on the ground: the lower on the screen, the nearer.
constexpr int standing_at(float y) {
    return 1000 - static_cast<int>(y * 100);
}
inline constexpr int tree = 2000;
inline constexpr int front_prop = 2001;
inline constexpr int sepia = 2002;
inline constexpr int bubble = 2003;

}  // namespace stage_order

/// Keeps a walker behind what is nearer and in front of what is farther.
class Depth_Order : public engine::Component {
    void late_update() override { object().order = stage_order::standing_at(object().world_position().y); }
};

}  // namespace story
