#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/text.h"

namespace story {

/// The choice dialog: up to three answers, of which the player presses one.
class Serect_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> serectObj;
        std::vector<engine::Ref<engine::Object>> btnObj;
        std::vector<engine::Ref<engine::Text>> btn_text;
    };
    explicit Serect_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Shows a button for each label. `obj` is sent `send` with the index of the one that is pressed.
    void Serect_Set(const std::vector<std::string>& msg, engine::Ref<engine::Object> obj,
                    engine::Message send);
    void Btn_Put(int nam);

private:
    Wiring _wiring;
    engine::Ref<engine::Object> _messageObj;
    std::optional<engine::Message> _message_send;
};

}  // namespace story
