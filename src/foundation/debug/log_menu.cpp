/*
 * Keeps the engine's log as text on the screen and can mail it. Messages reach record through the
 * listener set up in created; record stores them twice, marked up for the mail and plain for the
 * screen, and update lays the plain text out. The console outlives its scene, so a later one
 * removes itself.
 */
#include "foundation/debug/log_menu.h"

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/core/utf8.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "foundation/data/kihon.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/layer_order.h"

namespace foundation {

using engine::log::Kind;

constexpr auto error_ink = engine::Color::hex(0xff0000);

void LogMenu::Btn_Clear() {
    // The error ranges count letters from the start of the shown text, so text, counter and ranges
    // must be cleared together.
    _log.clear();
    _shown.clear();
    _shown_letters = 0;
    _errors.clear();
    _changed = true;
}

void LogMenu::Btn_Mail() const {
    engine::open_url(fmt::format("mailto:{}?subject={}&body={}", engine::setting("support_mail"),
                                 engine::url_escape("ログ送信"), engine::url_escape(_log)));
}

void LogMenu::created() {
    // The search comes before this object takes the tag, or it would find itself. Returning here
    // also keeps a second console from listening.
    if (engine::find_by_tag(tag)) return object().destroy();
    object().tag = tag;
    object().keep();
    if (!Kihon::state().Debug_Log_Screen) object().hide();
    engine::log::listen(*this, [this](std::string_view text, Kind kind) { record(text, kind); });
}

// The text is laid out once a frame at most, and not at all while the console is hidden.
void LogMenu::update() {
    if (!std::exchange(_changed, false)) return;
    _wiring.m_textUI->set_text(_shown);
    // The ranges refer to the text just set, so painting has to follow set_text.
    for (const auto& [first, count] : _errors) _wiring.m_textUI->paint(first, count, error_ink);
    _wiring.m_textUI->scroll_to_end();
}

void LogMenu::record(std::string_view text, Kind kind) {
    if (kind == Kind::warning || text.empty()) return;
    const int letters = static_cast<int>(engine::utf8::decode(text).size());
    // The range begins at the count before this text is added. After the notice "A notice.", 9
    // letters and a line break, the error "An error." is stored as first 10, count 9.
    if (kind != Kind::info) _errors.push_back({_shown_letters, letters});
    _log += kind == Kind::info ? fmt::format("{}\n", text) : fmt::format("<color=red>{}</color>\n", text);
    _shown += fmt::format("{}\n", text);
    _shown_letters += letters + 1;
    _changed = true;
}

LogMenu& build_log_console(engine::Object& root) {
    engine::Object& canvas = engine::add_canvas(root, "LogMenu", layer_order::log_console);
    // The buttons are bound to the menu before it exists, so its place is reserved here and filled
    // by the add at the end.
    const auto menu = canvas.reserve<LogMenu>();
    engine::Object& window = kit::image(canvas, "Card", {0, 116}, {280, 208}).object();
    ScrollingText& text = kit::scrolling_text(window, {-3, 0}, {256, 192}, kit::dark(10));

    const auto button = [&](const char* name, const char* label, float x, kit::Action action) {
        kit::button(canvas, name, {x, 238}, {64, 28},
                    {.tone = kit::Tone::light, .text_size = 11, .action = std::move(action)})
            .label.set_text(label);
    };
    button("Btn_OnOff", "Log", -108, engine::call(menu, &LogMenu::Btn_OnOff));
    button("Btn_Clear", "Clear", -40, engine::call(menu, &LogMenu::Btn_Clear));
    button("Btn_Mail", "Mail", 28, engine::call(menu, &LogMenu::Btn_Mail));
    return canvas.add<LogMenu>({.m_textUI = text, .scroll_View = window});
}

}  // namespace foundation
