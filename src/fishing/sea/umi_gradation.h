#pragma once

#include "engine/draw/graphic.h"
#include "engine/ui/canvas.h"

namespace fishing {

/// Colours the gradient on its object like the water at a depth, and lets its boundary sway.
class Umi_Gradation : public engine::Component {
public:
    /// Both leave the colours alone for a depth that has none.
    void Umi_now_set(int nam);
    void Umi_change_start(int nam, int change_max, float change_wait);

    void Set_yuragi(bool chk) { _yuragi = chk; }

    /// The light that the water gives at a height of the world, against that of the shallows, in which the
    /// pictures under water are drawn: white there, and the colour by which the deep differs from them.
    engine::Color light_at(float y) const;
    /// The water's colour at a height, with as much opacity as the water there differs from the shallows.
    engine::Color veil_at(float y) const;

private:
    struct Depth {
        engine::Color water, drawn_in;
    };
    Depth depth_at(float y) const;

    void start() override { Umi_now_set(0); }
    void late_update() override;
    engine::Routine blend(int nam, int steps, float wait);

    engine::Ref<engine::Gradient> _gradient = object().get<engine::Gradient>();
    bool _yuragi = false;
    float _yuragi_speed = 0.1F;
};

/// Tints its object and all under it by the water's light where it is. `strength` from 0, which leaves it
/// alone, to 1, which gives it all of the water's colour.
class Umi_Light : public engine::LayerShaper {
public:
    Umi_Light(Umi_Gradation& water, float strength) : _water(water), _strength(strength) {}
    void shape(engine::Layer& layer) const override;

private:
    engine::Ref<Umi_Gradation> _water;
    float _strength;
};

/// Lays the water's colour over its object where it is, as far as the water there differs from the shallows.
class Umi_Veil : public engine::LayerShaper {
public:
    explicit Umi_Veil(Umi_Gradation& water) : _water(water) {}
    void shape(engine::Layer& layer) const override;

private:
    engine::Ref<Umi_Gradation> _water;
};

/// Sets the sea on its object swaying.
class Umi_Panel : public engine::Component {
    void start() override { object().get<Umi_Gradation>()->Set_yuragi(true); }
};

}  // namespace fishing
