#pragma once

#include "fishing/departure/sakana_serect_page_gloop.h"

namespace fishing {

/// The target-fish service's button on the home screen, with the clock of its rest.
class Sakana_Serect_Time : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> sakana_serect;  ///< The picker.
        engine::Ref<Sakana_Serect_Page_Gloop> sakana_Serect_Page_Gloop;
        engine::Ref<engine::Text> text_time;
        engine::Ref<engine::Text> text_serifu;
        GreyingButton btn_open;
    };
    explicit Sakana_Serect_Time(Wiring wiring) : _wiring(std::move(wiring)) { _wiring.sakana_serect->hide(); }

    void Btn_Open();
    void Btn_Exit();

private:
    void start() override;
    void update() override;
    void say(std::string_view key, bool ready);

    Wiring _wiring;
    bool _chk = false;  ///< Once ready, the button stays so.
};

}  // namespace fishing
