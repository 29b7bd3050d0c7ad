/*
 * Runs a talk as a small state machine driven by taps: a line is being typed, a line waits, or the
 * talk is over. The receiver hears of each change by message, and may answer the last one by
 * starting another talk.
 */
#include "story/talk/tark_manager.h"

#include "engine/core/utf8.h"
#include "foundation/audio/audio_manager.h"

namespace story {
namespace {

constexpr float seconds_per_letter = 0.1F;

/// These are typed without a sound.
constexpr std::u32string_view INVALID_CHARS = U" \u3000!?！？\"'\\.,、。…・";

}  // namespace

void Tark_Manager::Serifu_Set(std::optional<std::string> cr_name, std::vector<std::string> mes,
                              engine::Ref<engine::Object> msgObj, engine::Message serifu_start,
                              engine::Message serifu_end, engine::Message all_end, std::string se) {
    // Without this, moji_put would take an old line for the current one and look up index -1.
    _typing.kill();
    _wiring.tarkObj->show();
    _mes = std::move(mes);
    _mesNum = 0;
    _send_messageObj = std::move(msgObj);
    _answers = Answers{serifu_start, serifu_end, all_end};
    _se = std::move(se);
    _wiring.nameObj->set_active(cr_name.has_value());
    if (cr_name) _wiring.text_name->set_text(std::move(*cr_name));
    moji_put();
}

// A tap during typing shows the whole line, the next starts another line, and one after the last
// line closes the window. An empty list of lines goes straight to the close.
void Tark_Manager::moji_put() {
    if (_typing.running()) {
        _typing.kill();
        // _mesNum already counts the line being typed, hence the minus one.
        _wiring.text_serifu->set_text(_mes.at(_mesNum - 1));
        moji_end();
    } else if (_mesNum < std::ssize(_mes)) {
        start_line();
    } else {
        _wiring.tarkObj->hide();
        // Sent as a copy: the receiver may start the next talk while the message is still going round.
        _send_messageObj->send(_answers->all_end);
    }
}

void Tark_Manager::start_line() {
    // Sent before the count rises, so the first line starts as 0 and ends as 1.
    _send_messageObj->send(_answers->serifu_start, _mesNum);
    _wiring.cursorObj->hide();
    _beforeText.clear();
    const std::string& line = _mes.at(_mesNum++);
    const float seconds = static_cast<float>(engine::utf8::length(line)) * seconds_per_letter;
    _typing = engine::tween::type(*_wiring.text_serifu, line, seconds)
                  .on_update([this] { voice_newest_letter(); })
                  .on_complete([this] { moji_end(); });
}

void Tark_Manager::voice_newest_letter() {
    std::string shown = _wiring.text_serifu->shown_text();
    // Updates can come without a new letter. This also returns before any letter is shown, when
    // back() would have nothing to read.
    if (shown == _beforeText) return;
    const char32_t newest = engine::utf8::decode(shown).back();
    // If several letters appear in one update, only the last decides the sound.
    if (INVALID_CHARS.find(newest) == std::u32string_view::npos) foundation::play_se(_se);
    _beforeText = std::move(shown);
}

// Reached when typing completes and when a tap cuts it short, so the receiver gets serifu_end
// either way.
void Tark_Manager::moji_end() {
    _wiring.cursorObj->show();
    _send_messageObj->send(_answers->serifu_end, _mesNum);
}

}  // namespace story
