#pragma once

#include "engine/draw/graphic.h"

namespace fishing {

/// Keeps the line on its object tied to the rod's tip, in whatever pose the angler is, and to the sinker.
class Turi_Ito : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::SpriteRenderer> angler;
        engine::Ref<engine::Object> turi_ito_down;
    };
    explicit Turi_Ito(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// In the world.
    engine::Vec2 rod_tip() const;

private:
    void late_update() override;

    Wiring _wiring;
    engine::Ref<engine::Line> _turi_ito_Line = object().get<engine::Line>();
};

}  // namespace fishing
