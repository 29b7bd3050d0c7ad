#pragma once

#include "engine/draw/text.h"

namespace stall {

class Sushi_Manager;

/// The offer of overtime: a few more customers, for watching a video.
class Zangyou : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Sushi_Manager> sushi_Manager;
        engine::Ref<engine::Text> caption;
        engine::Ref<engine::Text> cnt;
        engine::Ref<engine::Object> btn_ad;
        engine::Ref<engine::Object> btn_end;
    };
    explicit Zangyou(Wiring wiring);

    /// Shows the offer, and puts its customers on today's list.
    void Syoki_Set(int kyaku_cnt);
    void Btn_AD();
    void Btn_End();

private:
    void Ad_Move_End();
    void go_to_result();

    Wiring _wiring;
    int _kyaku_cnt = 0;
};

}  // namespace stall
