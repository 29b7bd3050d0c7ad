/*
 * Takes tea from the kettle to the tray and from there to a seat. Yakan fills a cup while the work
 * bar runs, then flies it to the tray and reports it to the counter. Otya shows or hides cups on
 * the tray, and Otya_Move turns the messages of Drag_Move into calls on the counter.
 */
#include "stall/counter/tea.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/ui/animation_tween.h"
#include "stall/counter/piece.h"
#include "stall/counter/work_bar.h"
#include "stall/counter/yatai_manager.h"

namespace stall {

bool Yakan::Otya_Make() {
    // Stays set through both the pouring and the flight, whereas busy() covers the flight alone.
    if (std::exchange(_bar_move, true)) return false;
    _wiring.otya_sprite->sprite = empty_cup_sprite();
    _wiring.otya_sprite->object().show();
    _wiring.yakan_animator->set_bool("Move", true);
    foundation::play_se("Otya");
    run_work_bar(*_wiring.slider_Bar).on_complete([this] { send_cup(); });
    return true;
}

void Yakan::send_cup() {
    _wiring.otya_sprite->sprite = tea_sprite();
    _wiring.yakan_animator->set_bool("Move", false);
    item_move(true, _wiring.otya_sprite->object());
}

void Yakan::move_ok() {
    counter().Otya_Get();
    // The cup was already shown when its flight began, so item_move leaves it shown and it has to
    // be hidden here.
    _wiring.otya_sprite->object().hide();
    _wiring.slider_Bar->object().hide();
    _bar_move = false;
}

void Otya::Otya_In(bool pop) {
    // With every cup already shown, turn_first answers with nothing and there is no pop.
    if (const auto cup = turn_first(true); cup && pop) foundation::pop(*cup);
}

engine::Ref<engine::Object> Otya::turn_first(bool shown) {
    for (const auto& cup : _otya_obj) {
        if (cup->active_self() == shown) continue;
        cup->set_active(shown);
        return cup;
    }
    return {};
}

Otya_Move::Otya_Move(Wiring wiring) : _wiring(std::move(wiring)) {
    on(Drag_Move::Message_On, &Otya_Move::Message_On);
    on(Drag_Move::Message_Up, &Otya_Move::Message_Up);
    on(Drag_Move::Message_Return, &Otya_Move::Message_Return);
}

void Otya_Move::Message_On() {
    // A cup that is caught on its way home has left the tray already.
    if (_wiring.otya_obj->active_self()) return;
    _wiring.otya_obj->show();
    _wiring.yatai_Manager->Otya_Move_Start();
}

void Otya_Move::Message_Up() {
    const auto seat = _wiring.drag_move->seat_beneath();
    // The cup stays visible while it glides. Message_Return then gives it back to the counter,
    // unless a new press catches it first.
    if (!seat) return _wiring.drag_move->Return_Move();
    _wiring.yatai_Manager->Otya_Set(*seat);
    put_away();
}

void Otya_Move::Message_Return() {
    _wiring.yatai_Manager->Otya_Move_Return();
    put_away();
}

void Otya_Move::put_away() const {
    _wiring.otya_obj->hide();
    // Jumps home at once, so the next press starts from the tray again.
    _wiring.drag_move->Return_Target();
}

}  // namespace stall
