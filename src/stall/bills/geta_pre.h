#pragma once

#include <array>

#include "engine/draw/graphic.h"
#include "engine/physics/physics.h"

namespace stall {

class Yatai_Manager;

/// A seat's serving board: takes drops while its customer orders, and shows what was served until it is
/// eaten.
class Geta_Pre : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Yatai_Manager> yatai_Manager;
        int hai = 0;
        engine::Ref<engine::Collider> boxArea;
        std::array<engine::Ref<engine::SpriteRenderer>, 2> spriteRenderer;  ///< A free slot has no sprite.
        engine::Ref<engine::Object> otyaObj;
    };
    explicit Geta_Pre(Wiring wiring) : _wiring(std::move(wiring)) {}

    int Get_hai() const { return _wiring.hai; }

    bool takes_drops() const { return _wiring.boxArea->enabled; }
    void Geta_Set();
    void Geta_End() { object().hide(); }
    void Collider_False() { _wiring.boxArea->enabled = false; }

    /// On a full board it takes the place of the sushi that has lain longer.
    void Sushi_Set(int nam);
    void Otya_Set(bool chk) { _wiring.otyaObj->set_active(chk); }

private:
    void update() override;
    engine::Sprite& slot(size_t index) const { return _wiring.spriteRenderer.at(index)->sprite; }

    Wiring _wiring;
    std::array<float, 2> _time_cnt{};
};

}  // namespace stall
