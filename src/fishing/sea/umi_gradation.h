#pragma once

#include "engine/draw/graphic.h"

namespace fishing {

/// Colours the gradient on its object like the water at a depth, and lets its boundary sway.
class Umi_Gradation : public engine::Component {
public:
    /// Both leave the colours alone for a depth that has none.
    void Umi_now_set(int nam);
    void Umi_change_start(int nam, int change_max, float change_wait);

    void Set_yuragi(bool chk) { _yuragi = chk; }

private:
    void start() override { Umi_now_set(0); }
    void late_update() override;
    engine::Routine blend(int nam, int steps, float wait);

    engine::Ref<engine::Gradient> _gradient = object().get<engine::Gradient>();
    bool _yuragi = false;
    float _yuragi_speed = 0.1F;
};

/// Sets the sea on its object swaying.
class Umi_Panel : public engine::Component {
    void start() override { object().get<Umi_Gradation>()->Set_yuragi(true); }
};

}  // namespace fishing
