#pragma once

#include <vector>

#include "engine/draw/text.h"
#include "engine/ui/input.h"

namespace home {

/// A special guest's place in the credits.
class SpGs : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Image> cr_image;
        engine::Ref<engine::Text> text_name;
    };
    explicit SpGs(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Syoki_Set(int nam);

private:
    Wiring _wiring;
};

/// Rolls the credits, and then returns to the home screen.
class Ending_Manager : public engine::Component {
public:
    /// The height at which the roll stops.
    static constexpr float objMaxY = 2570;

    struct Wiring {
        engine::Ref<engine::Object> endingObj;  ///< The roll.
        engine::Ref<engine::Object> btnObj;     ///< The area that speeds it.
        engine::Ref<engine::Object> btn_skip;
        std::vector<engine::Ref<SpGs>> spGs;
    };
    explicit Ending_Manager(Wiring wiring);

    /// The roll is pressed, and released.
    void Btn_Enter();
    void Btn_Exit() { _speed = speed_down; }
    void Btn_Skip();

private:
    static constexpr float speed_down = 25;
    static constexpr float speed_up = 300;

    void start() override;
    void update() override;
    void screen_change();

    Wiring _wiring;
    float _speed = speed_down;
    bool _endChk = false;
};

/// Tells the credits while the pointer is held on its object.
class RollPress : public engine::PointerTarget {
public:
    explicit RollPress(engine::Ref<Ending_Manager> ending) : _ending(std::move(ending)) {}

    void pointer_down(const engine::Pointer& /*pointer*/) override { _ending->Btn_Enter(); }
    void pointer_drag(const engine::Pointer& pointer) override {
        if (!pointer.inside) _ending->Btn_Exit();
    }
    void pointer_up(const engine::Pointer& /*pointer*/) override { _ending->Btn_Exit(); }
    void pointer_cancel() override { _ending->Btn_Exit(); }

private:
    engine::Ref<Ending_Manager> _ending;
};

}  // namespace home
