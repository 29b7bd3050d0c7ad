/*
 * Runs a tool's single flight: the tool pops, its item flies to the target or hops back, and the
 * item is then restored. An accepted flight ends in move_ok, a refused one just ends.
 */
#include "stall/counter/item_move_override.h"

#include "foundation/ui/animation_tween.h"
#include "stall/counter/yatai_manager.h"

namespace stall {
namespace {

namespace tween = engine::tween;

constexpr float seconds_per_unit = 0.1F;

}  // namespace

Yatai_Manager& ItemMove_Override::counter() const {
    return *_route.counter;
}

void ItemMove_Override::poyon_start() {
    _tweener.kill();
    _tweener = foundation::pop(object());
}

void ItemMove_Override::item_move(bool accepted, engine::Object& item) {
    if (std::exchange(_item_move, true)) return;
    poyon_start();
    const engine::Vec2 target = _route.target->world_position();
    const float seconds = distance(object().world_position(), target) * seconds_per_unit;
    const engine::Tween flight = accepted ? tween::move_world(item, target, seconds) : hop(item, seconds);
    // Position and visibility are captured here, before show() below changes the latter.
    flight.on_complete([this, accepted, &item, home = item.position, was_shown = item.active_self()] {
        item.position = home;
        item.set_active(was_shown);
        // Cleared before move_ok, so that busy() is already false while the landing is handled.
        _item_move = false;
        if (accepted) move_ok();
    });
    item.show();
}

engine::Tween ItemMove_Override::hop(engine::Object& item, float seconds_all_the_way) {
    // For a divisor of 3 and a target 6 units away, the item turns after 2 units and takes 0.2 s
    // each way.
    const engine::Vec2 turn = mix(object().world_position(), _route.target->world_position(), _kyo_move);
    const float seconds = seconds_all_the_way * _kyo_move;
    return tween::sequence(
        item, {tween::move_world(item, turn, seconds), tween::move(item, item.position, seconds)});
}

}  // namespace stall
