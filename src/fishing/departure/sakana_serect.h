#pragma once

#include "fishing/departure/show_fish.h"
#include "foundation/data/game_data.h"

namespace fishing {

/// The badge that shows which fish a target-fish trip is for.
class Sakana_Serect : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Image> sakana_image;
        float haba = 40;
    };
    explicit Sakana_Serect(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void start() override {
        const auto& state = foundation::Game_Data::state();
        object().set_active(state.Serect_Ad);
        if (state.Serect_Ad) show_fish(*_wiring.sakana_image, state.Serect_Sakana, _wiring.haba);
    }

    Wiring _wiring;
};

}  // namespace fishing
