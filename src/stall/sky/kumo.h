#pragma once

#include "engine/draw/graphic.h"

namespace stall {

/// A cloud that drifts across the sky again and again.
class Kumo : public engine::Component {
public:
    enum class Direction { right, left };

    struct Wiring {
        /// The two ends of the drift. Each new drift lies at a height between theirs.
        engine::Vec2 target_left;
        engine::Vec2 target_right;
        Direction hou = Direction::right;
    };
    explicit Kumo(Wiring wiring) : _wiring(wiring) {}

private:
    void start() override { start_routine(drift()); }
    engine::Routine drift();

    Wiring _wiring;
};

}  // namespace stall
