#pragma once

#include <vector>

#include "fishing/cast/sakana.h"
#include "fishing/display/ui_displays.h"

namespace fishing {

/// The hooks of one cast. Each fish that touches them takes one, for as long as any is left.
class Turibari : public engine::Component {
public:
    struct Wiring {
        engine::Ref<UI_Turibari> ui_turibari;
        engine::Ref<engine::Object> hit_obj;  ///< The burst that greets a rare fish.
    };
    explicit Turibari(Wiring wiring);

    /// Told of each fish once it hangs on its hook.
    std::function<void(Sakana& fish)> on_hooked;

    /// Begins a cast with bare hooks.
    void Syoki_Set(int hooks);
    void Collider_Set(bool chk) { _collider2D->enabled = chk; }

    int hooks_left() const { return _turibari_cnt; }
    /// In the order of their hooking.
    const std::vector<engine::Ref<Sakana>>& hooked() const { return _turiage_obj; }

private:
    void touch(engine::Object& other);
    /// Answers whether there was a hook for it.
    bool Sakana_Hari_Set(Sakana& fish);
    void celebrate_rare_fish();

    Wiring _wiring;
    engine::Ref<engine::Collider> _collider2D = object().get<engine::Collider>();
    int _turibari_cnt = 0;
    std::vector<engine::Ref<Sakana>> _turiage_obj;
    engine::Tween _hit_tweener;
};

}  // namespace fishing
