#pragma once

#include <vector>

#include "engine/draw/animator.h"
#include "foundation/ui/slider_bar.h"
#include "stall/counter/drag_move.h"
#include "stall/counter/item_move_override.h"

namespace stall {

/// The kettle, which pours one cup at a time and sends it to the tray.
class Yakan : public ItemMove_Override {
public:
    struct Wiring {
        Route route;
        engine::Ref<engine::Animator> yakan_animator;
        engine::Ref<engine::SpriteRenderer> otya_sprite;
        engine::Ref<foundation::Slider_Bar> slider_Bar;
    };
    explicit Yakan(Wiring wiring) : ItemMove_Override(wiring.route, 1), _wiring(std::move(wiring)) {}

    /// Answers false, and does nothing, until the cup before has reached the tray.
    bool Otya_Make();

private:
    void send_cup();
    void move_ok() override;

    Wiring _wiring;
    bool _bar_move = false;
};

/// The tray, which shows the cups that are ready.
class Otya : public engine::Component {
public:
    explicit Otya(std::vector<engine::Ref<engine::Object>> cups) : _otya_obj(std::move(cups)) {}

    void Otya_In(bool pop);
    void Otya_Out() { turn_first(false); }

private:
    /// Shows the first hidden cup, or hides the first shown one, and answers with it.
    engine::Ref<engine::Object> turn_first(bool shown);

    std::vector<engine::Ref<engine::Object>> _otya_obj;
};

/// The cup that the player carries from the tray to a board.
class Otya_Move : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Yatai_Manager> yatai_Manager;
        engine::Ref<Drag_Move> drag_move;
        engine::Ref<engine::Object> otya_obj;  ///< Hidden while no cup is off the tray.
    };
    explicit Otya_Move(Wiring wiring);

    void Otya_On() { _wiring.drag_move->Set_Move_Chk(true); }
    void Otya_Off() { _wiring.drag_move->Set_Move_Chk(false); }

private:
    void Message_On();
    void Message_Up();
    void Message_Return();
    void put_away() const;

    Wiring _wiring;
};

}  // namespace stall
