#pragma once

#include <functional>

#include "fishing/departure/departure.h"

namespace fishing {

/// The confirmation of a target-fish trip, which takes a video and the price of the fish's sinker.
class Turi_Start : public engine::Component {
public:
    struct Wiring {
        std::function<void()> lock_home;
        engine::Ref<engine::Image> image_omori;
        engine::Ref<engine::Image> sakana_image;
        float haba = 40;
        engine::Ref<engine::Text> text_money;
        GreyingButton btn_start;
    };
    explicit Turi_Start(Wiring wiring);

    void Sakana_Set(int nam);
    void Btn_Start();
    void Btn_Exit();

private:
    void Ad_Move_End();

    Wiring _wiring;
    int _omori = 0;
    int _price = 0;
    bool _btn_chk = false;
};

}  // namespace fishing
