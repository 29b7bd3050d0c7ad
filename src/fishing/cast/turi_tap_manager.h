#pragma once

#include "engine/core/object.h"
#include "engine/ui/input.h"

namespace fishing {

/// Keeps the sinker under the player's finger, sideways, where the finger is on the sea and not on a window
/// or a button. A touch that began on a window or a button does not steer, even once it has gone, for the
/// finger that closed a window is not where the player wants the hook: the next touch on the sea steers.
class Turi_Tap_Manager : public engine::Component {
public:
    explicit Turi_Tap_Manager(engine::Object& omori_obj) : _omori_obj(omori_obj) {}

    void Set_omori_move(bool chk) { _omori_move = chk; }

private:
    static constexpr float max_X = 4;
    static constexpr float small_X = -4;

    void update() override {
        const engine::Input& input = engine::input();
        if (!_omori_move || input.press_began_on_target() || input.target_under_pointer()) return;
        const float x = std::clamp(input.pointer_in_world().x, small_X, max_X);
        _omori_obj->set_world_position({x, _omori_obj->world_position().y});
    }

    engine::Ref<engine::Object> _omori_obj;
    bool _omori_move = false;
};

}  // namespace fishing
