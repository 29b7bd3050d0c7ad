/*
 * Fades the sky and the colour filter to the light of a given hour. Requests wait in the queue
 * _change_int, and a single routine works through them in order, so two changes never pull at the
 * colours at once.
 */
#include "stall/sky/sora_gradation.h"

#include <array>

#include "engine/core/log.h"

namespace stall {
namespace {

using engine::Color;

// Ten steps with 0.2 seconds after each make a change last about 2 seconds.
constexpr int change_max = 10;
constexpr float time_wait = 0.2F;

struct Light {
    Color top, bottom, filter;
};

/// By hour. The filters are mild, because the player must still match a plate to an order by its colours.
constexpr std::array<Light, 4> lights{{
    {{0.3352172F, 0.6334808F, 0.8773585F}, {0.9292453F, 1, 0.9937807F}, {1, 1, 1}},
    {{0.1367925F, 0.5950375F, 1}, {0.5653702F, 0.990566F, 0.943322F}, {1, 1, 1}},
    {{0.8784314F, 0.7150052F, 0.3333333F}, {0.9150943F, 0.5002445F, 0.4791296F}, {1, 0.82F, 0.68F}},
    {{0.0763617F, 0.1887886F, 0.490566F}, {0.2543165F, 0.3521883F, 0.4245283F}, {0.7F, 0.69F, 0.88F}},
}};

}  // namespace

void Sora_Gradation::Sora_change_start(Hour hour) {
    _change_int.push_back(hour);
    // More than one entry means that the routine is already running and will reach this hour by
    // itself.
    if (_change_int.size() > 1) return engine::log::info("空変化中");
    start_routine(run_changes());
}

engine::Routine Sora_Gradation::run_changes() {
    // The hour leaves the queue only after its last step. Were it taken out earlier, a new request
    // would find the queue empty and start a second routine.
    for (; !_change_int.empty(); _change_int.pop_front()) {
        for (int steps_left = change_max; steps_left > 0; --steps_left) {
            // Shares of 1/10, 1/9 and so on up to 1 give equal steps: from 0 to 1 the first
            // reaches 0.1, and the second adds 0.9/9 to make 0.2. The last share of 1 lands on the
            // target itself.
            blend_towards(_change_int.front(), 1 / static_cast<float>(steps_left));
            co_await engine::seconds(time_wait);
        }
    }
}

void Sora_Gradation::blend_towards(Hour hour, float share) const {
    const Light& light = lights.at(static_cast<size_t>(hour));
    engine::Gradient& sky = *_wiring.GradaionMat;
    sky.top = mix(sky.top, light.top, share);
    sky.bottom = mix(sky.bottom, light.bottom, share);
    _wiring.colorGrading->color = mix(_wiring.colorGrading->color, light.filter, share);
}

}  // namespace stall
