#include "story/talk/serect_manager.h"

#include "foundation/audio/audio_manager.h"

namespace story {

void Serect_Manager::Serect_Set(const std::vector<std::string>& msg, engine::Ref<engine::Object> obj,
                                engine::Message send) {
    _wiring.serectObj->show();
    _messageObj = std::move(obj);
    _message_send = send;
    for (size_t i = 0; i < _wiring.btnObj.size(); ++i) {
        _wiring.btnObj[i]->set_active(i < msg.size());
        if (i < msg.size()) _wiring.btn_text[i]->set_text(msg[i]);
    }
}

void Serect_Manager::Btn_Put(int nam) {
    foundation::play_se("Btn");
    // Hidden first, and the name copied, so that the answer may ask the next question.
    _wiring.serectObj->hide();
    _messageObj->send(*_message_send, nam);
}

}  // namespace story
