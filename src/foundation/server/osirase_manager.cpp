/*
 * Fetches the news file in the player's language at the start and fills the panel with it. The
 * first line's first cell is the item's id, and the first cells of the later lines are its text.
 * The id is compared with the one in the save record to decide whether the panel opens unasked.
 */
#include "foundation/server/osirase_manager.h"

#include <fmt/format.h>

#include "engine/core/utf8.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/kihon.h"
#include "foundation/language/language.h"
#include "foundation/save/save_data.h"
#include "foundation/server/developer_server.h"

namespace foundation {

void Osirase_Manager::Btn_Osirase(int chk) {
    play_se("Btn");
    _wiring.osirase->set_active(chk != 0);
}

void Osirase_Manager::start() {
    _wiring.osirase->hide();
    // With this flag set, nothing is requested and no button is left to open the panel.
    if (Kihon::state().Lomex8) return _wiring.btn_osirase->hide();
    const std::string file = fmt::format("/news_{}.csv", language_of(SaveData::Instance().My_Language).name);
    engine::fetch(*this, developer_server::request(file), [this](const auto& reply) { show_news(reply); });
}

void Osirase_Manager::show_news(const engine::HttpResponse& reply) {
    const auto lines = developer_server::lines_of(reply);
    // Both early returns leave the panel's text and notice as they were.
    if (lines.empty()) return engine::log::info(developer_server::error_of(reply));
    if (developer_server::is_error_page(lines)) return engine::log::info("URLがない");

    std::string text;
    // Lines are split at each comma, so "Hello, world" shows as "Hello".
    for (size_t i = 1; i < lines.size(); ++i) text += lines[i].front() + "\n";
    _wiring.no_news->set_active(text.empty());
    _wiring.text->set_text(std::move(text));

    // The save file takes nothing but UTF-8.
    const std::string id = engine::utf8::encode(engine::utf8::decode(lines.front().front()));
    SaveData& record = SaveData::Instance();
    // In chapter 0 of the tutorial the id is not recorded, so the item can still open at a later
    // start; its text is already behind the button.
    if (record.Tutorial_Nam == 0 || id == record.Osirase) return;
    // This changes the record in memory only; the file follows at the next save.
    record.Osirase = id;
    _wiring.osirase->show();
}

}  // namespace foundation
