#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/text.h"

namespace story {

/// The talk window: types a speaker's lines with a blip to each letter, and waits for a tap after each line.
class Tark_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> nameObj;
        engine::Ref<engine::Text> text_name;
        engine::Ref<engine::Text> text_serifu;
        engine::Ref<engine::Object> cursorObj;
        engine::Ref<engine::Object> tarkObj;
    };
    explicit Tark_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Starts a talk; narration has no name. `msgObj` is sent `serifu_start` with each line's index,
    /// `serifu_end` with the number of lines shown so far, and `all_end` after the tap on the last line.
    void Serifu_Set(std::optional<std::string> cr_name, std::vector<std::string> mes,
                    engine::Ref<engine::Object> msgObj, engine::Message serifu_start,
                    engine::Message serifu_end, engine::Message all_end, std::string se);

    /// Completes the line that is being typed, or else goes on.
    void Btn_Put() { moji_put(); }

private:
    void start() override { _wiring.text_serifu->set_text(""); }

    void moji_put();
    void moji_end();
    void start_line();
    void voice_newest_letter();

    Wiring _wiring;
    std::vector<std::string> _mes;
    int _mesNum = 0;  ///< The number of lines started.
    engine::Ref<engine::Object> _send_messageObj;
    /// The answers: at the start and end of each line, and after the last.
    struct Answers {
        engine::Message serifu_start, serifu_end, all_end;
    };
    std::optional<Answers> _answers;
    std::string _se;
    engine::Tween _typing;
    std::string _beforeText;
};

}  // namespace story
