#include "stall/bills/neko_kaisyu_manager.h"

#include "stall/counter/yatai_manager.h"

namespace stall {

void Neko_Kaisyu_Manager::Money_Get(int hai) {
    if (!_wiring.yatai_Manager->Tap_Money(hai)) return;
    // A cat that is still at another seat pops up afresh.
    _tween.kill();
    leave();
    engine::Object& cat = _wiring.neko_animator->object();
    cat.position = _wiring.target_kyaku.at(hai);
    cat.show();
    _wiring.neko_animator->set_integer("Ugoki", 1);
    _tween = after_real(1.1F, [this] { leave(); });
}

void Neko_Kaisyu_Manager::leave() const {
    _wiring.neko_animator->set_integer("Ugoki", 0);
    _wiring.neko_animator->object().hide();
}

}  // namespace stall
