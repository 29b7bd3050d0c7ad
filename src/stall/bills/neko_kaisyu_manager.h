#pragma once

#include <vector>

#include "engine/draw/animator.h"

namespace stall {

class Yatai_Manager;

/// The cat, who collects a bill that the player has left lying.
class Neko_Kaisyu_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Yatai_Manager> yatai_Manager;
        engine::Ref<engine::Animator> neko_animator;
        std::vector<engine::Vec2> target_kyaku;  ///< Where the cat stands at each seat.
    };
    explicit Neko_Kaisyu_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Does nothing when the player was quicker.
    void Money_Get(int hai);

private:
    void start() override { leave(); }
    void leave() const;

    Wiring _wiring;
    engine::Tween _tween;
};

}  // namespace stall
