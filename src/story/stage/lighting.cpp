#include "story/stage/lighting.h"

#include <array>

#include "engine/draw/layers.h"

namespace story {
namespace {

using engine::Color;
using engine::Vec2;

struct Light {
    Color open;      ///< Away from the stall.
    Color lanterns;  ///< Under the stall's lanterns, when they burn.
};

/// Gentler than the filters that the backdrops are drawn through, for faces must still be read.
Light light_of(Hour hour) {
    constexpr std::array lights{
        Light{engine::white, engine::white},
        Light{{0.95F, 0.84F, 0.80F}, {1, 0.93F, 0.86F}},
        Light{{0.60F, 0.64F, 0.84F}, {0.96F, 0.88F, 0.80F}},
        Light{{0.85F, 0.89F, 0.97F}, {0.85F, 0.89F, 0.97F}},
    };
    return lights.at(static_cast<size_t>(hour));
}

/// The lanterns hang under the stall's roof; their light fills the stall and dies out across the quay.
constexpr Vec2 lantern_place{0, 1.2F};
constexpr float lit_fully_within = 1.4F;
constexpr float lit_at_all_within = 4.2F;

}  // namespace

void Lighting::add_lanterns(engine::Object& stall) {
    if (_hour == Hour::dusk || _hour == Hour::night) _lanterns = stall;
}

Color Lighting::at(Vec2 place) const {
    for (const Memory& memory : _memories) {
        if (memory.object && memory.object->active()) return light_of(memory.hour).open;
    }
    const Light light = light_of(_hour);
    if (!_lanterns || !_lanterns->active()) return light.open;
    const float away = engine::distance(place, _lanterns->world_position() + lantern_place);
    const float reach =
        std::clamp((lit_at_all_within - away) / (lit_at_all_within - lit_fully_within), 0.0F, 1.0F);
    return engine::mix(light.open, light.lanterns, reach * reach * (3 - 2 * reach));
}

void Lit::shape(engine::Layer& layer) const {
    layer.view.tint = layer.view.tint * light();
}

void Unlit::shape(engine::Layer& layer) const {
    const Color light = _figure->light();
    Color& tint = layer.view.tint;
    tint = {tint.r / light.r, tint.g / light.g, tint.b / light.b, tint.a};
}

}  // namespace story
