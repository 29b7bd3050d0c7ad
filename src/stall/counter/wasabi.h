#pragma once

#include <vector>

#include "foundation/ui/slider_bar.h"
#include "stall/counter/item_move_override.h"

namespace stall {

/// The wasabi grater, with three boxes for ready portions. A box is full while its portion is shown.
class Wasabi : public ItemMove_Override {
public:
    struct Wiring {
        Route route;
        std::vector<engine::Ref<engine::Object>> wasabi_obj;
        engine::Ref<engine::Object> wasabi;  ///< The root, which is rubbed to and fro.
        engine::Ref<foundation::Slider_Bar> slider_Bar;
    };
    explicit Wasabi(Wiring wiring) : ItemMove_Override(wiring.route, 2), _wiring(std::move(wiring)) {}

    /// Grates into the first empty box, unless it is grating already.
    void Wasabi_Make();
    void Wasabi_Move(bool accepted);

private:
    void start() override;
    void move_ok() override;
    void finish_grating(engine::Object& portion);
    engine::Ref<engine::Object> first_box(bool full) const;

    Wiring _wiring;
    engine::Ref<engine::Object> _flying;
    engine::Tween _bar_Tween;
    engine::Tween _wasabi_tween;
};

}  // namespace stall
