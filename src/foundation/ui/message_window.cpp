/*
 * Builds each message window as a tree of objects under one canvas, and carries a button press
 * back to the component that asked. Every window goes into `_windows`, but only one with buttons
 * goes into `_requests`. Neither list hears of a window's destruction, so dead entries are skipped
 * when read and dropped at a later put or press. The canvas, the sprites and the letter measures
 * must be set before the first window is put up. `OpenWindows` keeps one asker's own stack on top
 * of this and finds the shared builder by its tag.
 */
#include "foundation/ui/message_window.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/utf8.h"
#include "engine/ui/button.h"
#include "foundation/language/localized.h"
#include "foundation/ui/layer_order.h"

namespace foundation {
namespace {

using engine::Align;
using engine::Object;
using engine::Text;
using engine::Vec2;

constexpr float gap = 8;
constexpr Vec2 blocker_size{1400, 900};
constexpr engine::Color blocker_color{0.3F, 0.3F, 0.3F, 0.5F};

/// Until it is destroyed: from then on, look-ups and the pointer pass it over.
bool stands(const engine::Ref<Object>& window) {
    return window && !window->doomed();
}

}  // namespace

// Runs once before any text is sized: `text_area` divides by the letter count worked out here, and
// `MassageWindow_Put` builds under the canvas kept here.
void MessageWindow::MassageWindow_Syoki(Object& my_canvas, engine::Sprite haikei, engine::Color font_color,
                                        engine::Sprite btn_haikei) {
    _canvas = my_canvas;
    _sprite_haikei = std::move(haikei);
    _btn_sprite_haikei = std::move(btn_haikei);
    _font_color = font_color;
    _font_wh = Text::measure("あ", _font_size) * Vec2{1, engine::line_pitch} + Vec2{0, 7};
    // The letter's width is rounded up so that a full line cannot outgrow the space. For a letter
    // 12 wide, (260 - 2 * 10) / 12 gives 20 letters to a line.
    _moji_cnt_max = static_cast<int>((_width_max - 2 * _yohaku.x) / std::ceil(_font_wh.x));
}

// Takes the larger of two sizes in each direction: one estimated from the letter count, one
// measured with wrapping at the full line's width.
Vec2 MessageWindow::text_area(const std::string& text) const {
    const int length = engine::utf8::length(text);
    // With 20 letters to a line, a text of 45 letters and one break counts as 1 + 1 + 2 = 4 lines.
    // A text of exactly 20 already counts as two.
    const int lines = length < _moji_cnt_max
                          ? 1
                          : 1 + static_cast<int>(std::ranges::count(text, '\n')) + length / _moji_cnt_max;
    Vec2 area =
        _font_wh * Vec2{static_cast<float>(std::min(length, _moji_cnt_max)), static_cast<float>(lines)};
    // Counting characters misses the line breaks of a short text, and letters wider than the one measured.
    const Vec2 needed = Text::measure(text, _font_size, _font_wh.x * static_cast<float>(_moji_cnt_max));
    return {std::max(area.x, needed.x), std::max(area.y, needed.y + _font_wh.y - _font_size)};
}

Object& MessageWindow::MassageWindow_Put(engine::Message message_funtion, const std::string& masage_text,
                                         int basyo, engine::Component& call_obj, float obj_Y,
                                         const std::vector<std::string>& btn_moji) {
    engine::log::info("追加された関数" + std::string(message_funtion.name()));
    Object& root = _canvas->add_child("MassageWindow");
    // Destroyed windows are dropped here, so the list does not grow with every window ever shown.
    std::erase_if(_windows, [](const auto& window) { return !stands(window); });
    _windows.emplace_back(root);
    // A window without buttons is never answered, and must not take the answer of the one beneath it.
    if (!btn_moji.empty()) _requests.push_back({message_funtion, call_obj, root});

    root.order = layer_order::message_window;
    Object& blocker = root.add_child("Toumei_Haikei", {}, blocker_size);
    blocker.add<engine::Blocker>();
    blocker.add<engine::Fill>(blocker_color);

    const Vec2 size = text_area(masage_text);
    // With buttons, the text moves up by 40 / 2 + 8 = 28 and the panel down by as much within it,
    // so the panel stays centred on `obj_Y` while the row fits below the text.
    const float lift = btn_moji.empty() ? 0 : _btn_height / 2 + gap;
    const Vec2 panel = btn_moji.empty() ? size : Vec2{_width_max, size.y + _btn_height + 20};
    Object& content = root.add_child("Massage", {0, lift + obj_Y});
    content.add_child("MasageHaikei", {0, -lift}, panel + _yohaku).add<engine::Image>(_sprite_haikei);

    // The area's spare height is shared above and below, or the first line would touch the frame.
    Object& text = content.add_child("Text", {0, -2}, size);
    const Align align = basyo == 1 ? Align::centre : basyo == 2 ? Align::right : Align::left;
    text.add<Text>(masage_text, engine::TextStyle{.size = _font_size, .color = _font_color, .align = align});
    add_buttons(content, -size.y / 2 - lift, btn_moji);
    return root;
}

void MessageWindow::add_buttons(Object& content, float y, const std::vector<std::string>& labels) {
    const auto count = static_cast<float>(labels.size());
    for (int i = 0; i < std::ssize(labels); ++i) {
        // Two buttons are (260 - 3 * 8) / 2 = 118 wide and stand at -63 and 63, which leaves a gap
        // of 8 between them and at both ends. Without labels the loop body, and so the division by
        // zero, is never reached.
        const Vec2 size{(_width_max - gap * (count + 1)) / count, _btn_height};
        const float x = (static_cast<float>(i) - (count - 1) / 2) * (size.x + gap);
        Object& button = content.add_child("Btn_" + std::to_string(i), {x, y}, size);
        button.add<engine::Image>(_btn_sprite_haikei);
        // The button knows its index but not its window, so `btn_Down` matches the press to the
        // newest standing request. The captured `this` must outlive the button.
        button.add<engine::Button>([this, i] { btn_Down(i); }, engine::Button::Trigger::press);
        button.add_child("Text", {0, 2}, size - Vec2{10, 10})
            .add<Text>(labels[i], engine::TextStyle{.size = _btn_font_size});
    }
}

bool MessageWindow::waiting() const {
    return std::ranges::any_of(_requests, [](const Request& request) { return stands(request.window); });
}

bool MessageWindow::showing() const {
    return std::ranges::any_of(_windows, stands);
}

void MessageWindow::btn_Down(int index) {
    // A window that its asker took back unanswered leaves its request behind.
    while (!_requests.empty() && !stands(_requests.back().window)) _requests.pop_back();
    // Reached, for example, by a second press on a lone window that was answered but still stands.
    if (_requests.empty()) return;
    // Taken off first, because the answer may open the next window.
    const Request request = std::move(_requests.back());
    _requests.pop_back();
    // The asker may be gone by now, and then the answer is dropped.
    if (request.call_obj) request.call_obj->deliver(request.message_funtion, index);
}

Message_Manager::Message_Manager(const Wiring& wiring) {
    _mesageScript.MassageWindow_Syoki(*wiring.my_Canvas, wiring.masage_haikei, engine::white,
                                      wiring.btn_haikei);
}

// The labels are looked up as keys, but `text` is shown as it is given. The scene must hold a
// `Message_Manager`, because the result of the look-up is used unchecked.
void OpenWindows::open(engine::Component& asker, engine::Message answer, const std::string& text,
                       const std::vector<std::string>& label_keys) {
    std::vector<std::string> labels;
    labels.reserve(label_keys.size());
    for (const auto& key : label_keys) labels.push_back(localized(key));
    MessageWindow& script = engine::find_by_tag<Message_Manager>(Message_Manager::tag)->Get_mesageScript();
    _windows.emplace_back(script.MassageWindow_Put(answer, text, 0, asker, 0, labels));
}

// Needs a newest window that still stands. The path repeats the names given in
// `MassageWindow_Put`, and the panel keeps the size worked out for the first text.
void OpenWindows::reword_newest(const std::string& text) const {
    _windows.back()->child("Massage/Text")->get<Text>()->set_text(text);
}

void OpenWindows::close_newest() {
    if (_windows.empty()) return;
    // The window may have gone already. Its entry is removed all the same, or `close_all` would
    // never end.
    if (_windows.back()) _windows.back()->destroy();
    _windows.pop_back();
}

}  // namespace foundation
