#pragma once

#include "engine/core/object.h"

namespace story {

/// The switch of the canvas that holds the talk window and the choices.
class Serifu_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> canvas;
        engine::Ref<engine::Object> tarkObj;
        engine::Ref<engine::Object> serectObj;
    };
    explicit Serifu_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Serifu_Set(bool chk) { _wiring.canvas->set_active(chk); }

private:
    void start() override {
        _wiring.canvas->hide();
        _wiring.tarkObj->hide();
        _wiring.serectObj->hide();
    }

    Wiring _wiring;
};

}  // namespace story
