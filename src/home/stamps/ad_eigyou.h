#pragma once

#include "foundation/ui/message_window.h"

namespace home {

/// The odd job that Tama is offered on some visits: a little money, sometimes after an ad.
class Ad_Eigyou : public engine::Component {
public:
    /// `offer` is the button with its picture.
    explicit Ad_Eigyou(engine::Object& offer);

    void Btn_Setumei_set();

private:
    void start() override;
    void Massage_Serect(int nam);
    void offer_payment();
    void Massage_Get();

    engine::Ref<engine::Object> _offer;
    int _get_money = 0;
    foundation::OpenWindows _mesageWindow;
};

}  // namespace home
