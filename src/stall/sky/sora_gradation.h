#pragma once

#include <deque>

#include "engine/draw/camera.h"
#include "engine/draw/graphic.h"

namespace stall {

enum class Hour { morning, noon, evening, night };

/// The time of day: the sky's two colours, and the light that lies over the whole stall.
class Sora_Gradation : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Gradient> GradaionMat;
        engine::Ref<engine::ColorFilter> colorGrading;
    };
    explicit Sora_Gradation(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Changes step by step, after the changes that were asked for earlier.
    void Sora_change_start(Hour hour);
    void Sora_now_set(Hour hour) { blend_towards(hour, 1); }

private:
    void start() override { Sora_now_set(Hour::morning); }
    engine::Routine run_changes();
    void blend_towards(Hour hour, float share) const;

    Wiring _wiring;
    std::deque<Hour> _change_int;  ///< The running change first.
};

}  // namespace stall
