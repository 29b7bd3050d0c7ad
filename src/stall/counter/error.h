#pragma once

#include "engine/draw/text.h"
#include "stall/counter/piece.h"

namespace stall {

/// The caption that says why a step was refused.
class Error : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> error_message_obj;
        engine::Ref<engine::Text> text;
    };
    explicit Error(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Ignored while a caption is showing.
    void Syoki_Set(Refusal refusal);

private:
    void start() override { _wiring.error_message_obj->hide(); }

    Wiring _wiring;
};

}  // namespace stall
