#pragma once

#include "stall/result/payout_panel.h"

namespace stall {

class Tyudan_Manager;

/// The money that some stamps bring.
class Bonus : public PayoutPanel {
public:
    struct Wiring {
        engine::Ref<engine::Object> body;
        engine::Ref<engine::Text> caption;
        engine::Ref<engine::Text> text_bonus;
        engine::Ref<engine::Text> text_syoji;  ///< The player's money.
        engine::Ref<engine::Object> btn_exit;
        engine::Ref<engine::Particles> particle;
        engine::Ref<Tyudan_Manager> tyudan_Manager;
    };
    explicit Bonus(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Shows the bonus of the newest stamp.
    void Syoki_Set();
    void Btn_Exit();

private:
    void Ad_Interstitial_End() override;

    Wiring _wiring;
    int _bonus = 0;
};

}  // namespace stall
