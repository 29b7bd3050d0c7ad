#pragma once

#include "engine/core/object.h"

namespace home {

/// Bobs the home screen's boat, between heights that depend on the boat's level.
class Hune_Yure : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> hull;  ///< A child, with its pivot on its waterline.
        float waterline = 0;               ///< The height that the hull is to bob around.
    };
    explicit Hune_Yure(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Begins the bob anew, from the top height of the boat's level.
    void Hune_Set();

private:
    void start() override { Hune_Set(); }

    Wiring _wiring;
    engine::Tween _bob;
};

}  // namespace home
