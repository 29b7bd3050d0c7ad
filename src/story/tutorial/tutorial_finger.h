#pragma once

#include <string>

#include "engine/ui/button.h"

namespace story {

/// The front-most active object whose path ends with `name`, such as "Btn_Open" or "Lv_Yatai/Btn_LvUp".
engine::Ref<engine::Object> find_control(const std::string& name);

/// The tutorial's pointing finger and its tappable hole. Both take their places from the real controls, every
/// frame.
class Tutorial_Finger : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> yubi_obj;  ///< Its origin is the fingertip.
        engine::Ref<engine::Button> btn_hit;
    };
    explicit Tutorial_Finger(Wiring wiring) : _wiring(std::move(wiring)) {}

    void point_at(engine::Object& control);
    /// Moves from one control to wherever `destination` says, 30 times over, with no hole.
    void show_drag(engine::Object& from, std::function<engine::Ref<engine::Object>()> destination);
    void put_away();
    bool shows_drag() const { return _control && _destination; }

private:
    void late_update() override;

    Wiring _wiring;
    engine::Ref<engine::Object> _control;
    std::function<engine::Ref<engine::Object>()> _destination;
    double _since = 0;
};

}  // namespace story
