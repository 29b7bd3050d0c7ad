#pragma once

#include "engine/core/object.h"

namespace stall {

class Yatai_Manager;

/// Where a tool sends its items, and whom it tells of their landing.
struct Route {
    engine::Ref<Yatai_Manager> counter;
    engine::Ref<engine::Object> target;
};

/// A tool that flies one of its child objects to a target, or, when refused, hops it part of the way and
/// back.
class ItemMove_Override : public engine::Component {
public:
    /// A tool has one flight at a time, and ignores requests meanwhile.
    bool busy() const { return _item_move; }

protected:
    /// A refused hop goes 1 / `divisor` of the way.
    ItemMove_Override(Route route, float divisor) : _route(std::move(route)), _kyo_move(1 / divisor) {}

    /// Shows the item, and afterwards puts it back where it lay, shown or hidden as it was.
    void item_move(bool accepted, engine::Object& item);
    void poyon_start();
    virtual void move_ok() {}

    Yatai_Manager& counter() const;

private:
    engine::Tween hop(engine::Object& item, float seconds_all_the_way);

    Route _route;
    float _kyo_move;
    engine::Tween _tweener;
    bool _item_move = false;
};

}  // namespace stall
