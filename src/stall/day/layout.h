#pragma once

#include "engine/core/object.h"
#include "stall/day/today.h"

/// What the builders of the stall's scene agree on. Places are written in canvas units.
namespace stall::layout {

/// The world, back to front. The canvas lies over all of it, and keeps its colours at any hour.
enum Depth { sky, awning, customers, counter, tools, sushi, in_the_air };

/// The canvas, back to front.
enum Level { seats, readings, notices, panels };

constexpr engine::Vec2 in_world(engine::Vec2 place) {
    return place / engine::canvas_units_per_world_unit;
}

/// The place of one of `count` things in a centred row.
constexpr float in_row(int index, int count, float pitch) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

inline float seat_pitch() {
    return seat_count() > 3 ? 72 : 88;
}

inline float seat_x(int hai) {
    return in_row(hai, seat_count(), seat_pitch());
}

/// A child that holds things of one depth or level.
inline engine::Object& add_layer(engine::Object& parent, std::string name, int order) {
    engine::Object& layer = parent.add_child(std::move(name));
    layer.order = order;
    return layer;
}

}  // namespace stall::layout
