#pragma once

#include "engine/ui/button.h"
#include "foundation/flow/lesson.h"
#include "foundation/save/save_data.h"
#include "stall/counter/yatai_manager.h"

namespace stall {

/// An unseen button over a tool, a plate or a bill. It acts at the press, because the counter is played fast.
class Tap_Override : public engine::Button {
public:
    explicit Tap_Override(engine::Ref<Yatai_Manager> counter, int btn_nam = 0)
        : Button([this] { Btn_Tap(); }, Trigger::press),
          _yatai_Manager(std::move(counter)),
          _btn_nam(btn_nam) {}

    virtual void Btn_Tap() {}

protected:
    engine::Ref<Yatai_Manager> _yatai_Manager;
    int _btn_nam;
};

/// The button over a tool of which there is only one.
template <void (Yatai_Manager::*tap)()>
struct ToolTap : Tap_Override {
    using Tap_Override::Tap_Override;
    void Btn_Tap() override { std::invoke(tap, *_yatai_Manager); }
};

using Tap_Ohitu = ToolTap<&Yatai_Manager::Tap_Nigiri>;
using Tap_Wasabi = ToolTap<&Yatai_Manager::Tap_Wasabi>;
using Tap_Nori = ToolTap<&Yatai_Manager::Tap_Nori>;
using Tap_Gomibako = ToolTap<&Yatai_Manager::Tap_Gomibako>;
using Tap_Yakan = ToolTap<&Yatai_Manager::Tap_Yakan>;

/// The button over a topping plate.
struct Tap_Neta : Tap_Override {
    using Tap_Override::Tap_Override;
    void Btn_Tap() override { _yatai_Manager->Tap_Neta_Serect(_btn_nam); }
};

/// The button over a seat's bill.
struct Tap_Money : Tap_Override {
    using Tap_Override::Tap_Override;
    void Btn_Tap() override { _yatai_Manager->Tap_Money(_btn_nam); }
};

/// Keeps its button off the screen during the first lesson.
class Btn_Nigiri_Exit : public engine::Component {
    void start() override {
        object().set_active(foundation::SaveData::Instance().Tutorial_Nam != foundation::lesson::first_day);
    }
};

}  // namespace stall
