#pragma once

#include "stall/result/payout_panel.h"

namespace stall {

class Bonus;
class Tyudan_Manager;

/// The day's result: sets the sales against the target, offers to double them, and books them and the stamp.
class Result : public PayoutPanel {
public:
    /// The panel, its two rows, the stamp and the buttons begin hidden.
    struct Wiring {
        engine::Ref<engine::Text> caption;
        engine::Ref<engine::Object> mokuhyou_Obj;
        engine::Ref<engine::Text> text_mokuhyou;
        engine::Ref<engine::Object> uriage_Obj;
        engine::Ref<engine::Text> text_uriage;
        engine::Ref<engine::Text> text_money;
        engine::Ref<engine::Object> stamp;
        engine::Ref<engine::Object> btn_ad;
        engine::Ref<engine::Object> btn_end;
        engine::Ref<engine::Particles> particle;
        engine::Ref<Bonus> bnous;
        engine::Ref<Tyudan_Manager> tyudan_Manager;
    };
    explicit Result(Wiring wiring);

    void Result_Start(int uriage);
    void Btn_AD();
    void Btn_End();

private:
    engine::Routine reveal(bool video_ready);
    void tell_tutorial() const;
    /// With no video on offer, Collect stands where its button would, and no empty slot is left above it.
    void collect_in_videos_place();
    void Ad_Move_End();
    void go_on();
    void Ad_Interstitial_End() override;
    /// What the stamp that was just earned leads to.
    bool leads_to(int reward) const;

    Wiring _wiring;
    int _uriage = 0;
    bool _clear = false;
    bool _booked = false;
};

}  // namespace stall
