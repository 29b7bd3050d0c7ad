#pragma once

#include <vector>

#include "engine/core/object.h"

namespace fishing {

/// The rocks that pass the sinker: upwards in a rush as it sinks, and downwards one by one as it rises.
class Iwa_Gloop : public engine::Component {
public:
    struct Wiring {
        std::vector<engine::Ref<engine::Object>> iwa_obj;
    };
    explicit Iwa_Gloop(Wiring wiring) : _iwa_obj(std::move(wiring.iwa_obj)) {}

    /// Sends `count` different rocks up the screen, then brings one more to rest in its middle.
    engine::Routine rush_past(int count, float seconds_each);
    /// Moves the resting rock down, and sends another after it once it has gone.
    void scroll(float distance);
    void hide_all();

private:
    engine::Tween raise(float y, float seconds);
    void show_only(engine::Ref<engine::Object> rock, float y);

    std::vector<engine::Ref<engine::Object>> _iwa_obj;
    engine::Ref<engine::Object> _passing;
    engine::Tween _rush;
};

}  // namespace fishing
