#pragma once

#include <string>
#include <vector>

#include "engine/draw/text.h"

namespace foundation {

/// Builds modal windows with a text and a row of buttons. A press answers the newest window's asker, the
/// component that opened it and no other on its object, with the button's index; the asker destroys the
/// window.
class MessageWindow {
public:
    void MassageWindow_Syoki(engine::Object& my_canvas, engine::Sprite haikei, engine::Color font_color,
                             engine::Sprite btn_haikei);

    /// `basyo` 1 centres the text and 2 aligns it right. Answers with the window's root.
    engine::Object& MassageWindow_Put(engine::Message message_funtion, const std::string& masage_text,
                                      int basyo, engine::Component& call_obj, float obj_Y,
                                      const std::vector<std::string>& btn_moji);

    /// Whether any window with buttons still waits for its answer. One that its asker took back does not.
    bool waiting() const;
    /// Whether any window lies on the screen, with buttons or without, and keeps the pointer from what is
    /// beneath.
    bool showing() const;

private:
    struct Request {
        engine::Message message_funtion;
        engine::Ref<engine::Component> call_obj;
        engine::Ref<engine::Object> window;
    };

    engine::Vec2 text_area(const std::string& text) const;
    void add_buttons(engine::Object& content, float y, const std::vector<std::string>& labels);
    void btn_Down(int index);

    engine::Ref<engine::Object> _canvas;
    engine::Sprite _sprite_haikei;
    engine::Sprite _btn_sprite_haikei;
    float _font_size = 12;
    engine::Color _font_color = engine::black;
    float _btn_font_size = 10;
    float _btn_height = 40;
    float _width_max = 260;
    engine::Vec2 _yohaku{10, 10};
    engine::Vec2 _font_wh;
    int _moji_cnt_max = 1;
    std::vector<Request> _requests;
    std::vector<engine::Ref<engine::Object>> _windows;
};

/// Holds a scene's `MessageWindow`.
class Message_Manager : public engine::Component {
public:
    static constexpr const char* tag = "Message_Manager";

    struct Wiring {
        engine::Ref<engine::Object> my_Canvas;
        engine::Sprite masage_haikei;
        engine::Sprite btn_haikei;
    };
    explicit Message_Manager(const Wiring& wiring);

    MessageWindow& Get_mesageScript() { return _mesageScript; }

private:
    MessageWindow _mesageScript;
};

/// The windows that one component has opened, newest last.
class OpenWindows {
public:
    /// `answer` is a message that the asker declares; the labels are keys.
    void open(engine::Component& asker, engine::Message answer, const std::string& text,
              const std::vector<std::string>& label_keys);
    /// Changes the newest window's text, for another that needs no more room.
    void reword_newest(const std::string& text) const;
    void close_newest();
    void close_all() {
        while (!_windows.empty()) close_newest();
    }
    bool empty() const { return _windows.empty(); }

private:
    std::vector<engine::Ref<engine::Object>> _windows;
};

}  // namespace foundation
