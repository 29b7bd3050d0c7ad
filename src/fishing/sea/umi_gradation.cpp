/*
 * Colours the sea's gradient from a table of depths, at once or in steps, and works out from that
 * gradient how objects at a height are tinted. Light and veil both start from depth_at, which sets
 * the water as it is now beside that of depth 0, so tints follow a blend or a sway while it runs.
 */
#include "fishing/sea/umi_gradation.h"

#include <array>

#include "engine/draw/layers.h"
#include "engine/time/clock.h"

namespace fishing {
namespace {

struct Water {
    engine::Color top, bottom;
};
// Indexed by depth. Entry 0 is also what light_at divides by, so none of its channels may be zero.
constexpr std::array<Water, 7> waters{{
    {{0.3445621F, 0.5753875F, 0.8207547F}, {0.1254902F, 0.2214004F, 0.7647059F}},
    {{0.3108312F, 0.4122706F, 0.5188679F}, {0, 0.05556197F, 0.3773585F}},
    {{0.2053667F, 0.410945F, 0.6132076F}, {0.1962442F, 0.6603774F, 0.2619964F}},
    {{0.1591759F, 0.2220431F, 0.6886792F}, {0.8042453F, 0.6084906F, 1}},
    {{0.1550819F, 0.2347485F, 0.8018868F}, {0.4376558F, 0.2149342F, 0.6603774F}},
    {{0.6371085F, 0.4216803F, 0.8679245F}, {0.5754717F, 0.3909752F, 0.1547259F}},
    {{0.2090157F, 0.2920364F, 0.5754717F}, {0.1415094F, 0.1415094F, 0.1415094F}},
}};

constexpr float resting_boundary = 0.6F;
constexpr float yuragi_big = 0.7F;
constexpr float yuragi_small = 0.2F;

bool has_water(int nam) {
    return nam >= 0 && nam < std::ssize(waters);
}

float brightness(engine::Color color) {
    return 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
}

}  // namespace

void Umi_Gradation::Umi_now_set(int nam) {
    // Reset even for a depth without colours; a running blend then goes on, for the return comes
    // before stop_routines.
    _gradient->boundary = resting_boundary;
    if (!has_water(nam)) return;
    stop_routines();
    _gradient->top = waters[nam].top;
    _gradient->bottom = waters[nam].bottom;
}

void Umi_Gradation::Umi_change_start(int nam, int change_max, float change_wait) {
    if (has_water(nam)) start_routine(blend(nam, change_max, change_wait));
}

engine::Routine Umi_Gradation::blend(int nam, int steps, float wait) {
    // Each step mixes from the colours found here, not from the step before, so the change is
    // even: 4 steps give shares of 0.25, 0.5, 0.75 and 1, which lands on the target. Zero steps
    // change nothing.
    const Water from{_gradient->top, _gradient->bottom};
    for (int step = 1; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        _gradient->top = engine::mix(from.top, waters[nam].top, share);
        _gradient->bottom = engine::mix(from.bottom, waters[nam].bottom, share);
        co_await engine::seconds(wait);
    }
}

Umi_Gradation::Depth Umi_Gradation::depth_at(float y) const {
    const engine::Object& sea = object();
    // 0.5 at the object's own position: with the sea at 0 and 10 high, y = 2.5 gives 0.75.
    const float height = (y - sea.world_position().y) / sea.size.y + 0.5F;
    return {_gradient->at(height),
            engine::Gradient::blend(waters[0].top, waters[0].bottom, _gradient->boundary, height)};
}

engine::Color Umi_Gradation::light_at(float y) const {
    const auto [water, drawn_in] = depth_at(y);
    // The hue by which the water differs, at full strength in its strongest channel, dimmed as the water is.
    const engine::Color hue{water.r / drawn_in.r, water.g / drawn_in.g, water.b / drawn_in.b};
    const float strongest = std::max({hue.r, hue.g, hue.b});
    const float dimming = std::min(1.0F, brightness(water) / brightness(drawn_in));
    // Hue 0.5, 0.6, 0.8 with a dimming of 0.4 gives a scale of 0.5, and so 0.25, 0.3, 0.4: the
    // strongest channel ends at the dimming and the ratios stay.
    const float scale = dimming / strongest;
    return {hue.r * scale, hue.g * scale, hue.b * scale, 1};
}

engine::Color Umi_Gradation::veil_at(float y) const {
    constexpr float thickest = 0.55F;
    constexpr float per_difference = 1.5F;
    constexpr float shade = 0.8F;  // so that what is veiled still stands out against the water
    const auto [water, drawn_in] = depth_at(y);
    // A mean difference of 0.2 gives an opacity of 0.3; from about 0.37 on it stays at 0.55.
    const float difference =
        (std::abs(water.r - drawn_in.r) + std::abs(water.g - drawn_in.g) + std::abs(water.b - drawn_in.b)) /
        3;
    return {water.r * shade, water.g * shade, water.b * shade,
            std::min(thickest, difference * per_difference)};
}

void Umi_Veil::shape(engine::Layer& layer) const {
    layer.view.tint = layer.view.tint * _water->veil_at(object().world_position().y);
}

void Umi_Light::shape(engine::Layer& layer) const {
    layer.view.tint = layer.view.tint *
                      engine::mix(engine::white, _water->light_at(object().world_position().y), _strength);
}

void Umi_Gradation::late_update() {
    if (!_yuragi) return;
    float& boundary = _gradient->boundary;
    // Not a mere change of sign: after a long frame, a short one would leave it trembling beyond the limit.
    if (boundary > yuragi_big) _yuragi_speed = -std::abs(_yuragi_speed);
    if (boundary < yuragi_small) _yuragi_speed = std::abs(_yuragi_speed);
    // At the initial speed of 0.1 the boundary climbs from 0.6 to 0.7 in a second, then sinks to
    // 0.2 in five.
    boundary += _yuragi_speed * engine::delta_time();
}

}  // namespace fishing
