#pragma once

#include <vector>

#include "engine/draw/graphic.h"

namespace foundation {

/// A row of level stars.
class Star_Gloop : public engine::Component {
public:
    struct Wiring {
        std::vector<engine::Ref<engine::Image>> star;
        engine::Sprite star_on;
        engine::Sprite star_off;
    };
    explicit Star_Gloop(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Lights the stars 0 to `lv`; with `chk` they pop one after another.
    void Syoki_Set(int lv, bool chk);

private:
    engine::Routine pop_stars(int count);

    Wiring _wiring;
};

}  // namespace foundation
