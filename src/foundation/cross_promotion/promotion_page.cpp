/*
 * Holds the steps the two promotion pages share: counting starts, fetching, and checking each
 * reply before it reaches a slot. A server error page or a bad picture just ends the load and
 * leaves the page as it is, while malformed link or description data also hides it.
 */
#include "foundation/cross_promotion/promotion_page.h"

#include "engine/services/device.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/kihon.h"
#include "foundation/save/save_data.h"
#include "foundation/server/developer_server.h"

namespace foundation {

void PromotionPage::Btn_Exit() {
    play_se("Btn");
    _canvas->hide();
}

// The count is kept in the save data. With an interval of 3 the page is due at counts 3, 6 and 9;
// an interval of 0 means never, and is tested first because the remainder would divide by zero.
// Starts with the debug flag set are not counted.
bool PromotionPage::count_start() {
    if (Kihon::state().Debug_Log_Screen) return false;
    int& count = SaveData::Instance().Ad_Jisya_Cnt;
    add_to(count, 1);
    const int interval = Web_Data::state().Ad_jisya_Kankaku;
    return interval != 0 && count % interval == 0;
}

engine::Fetch PromotionPage::fetch(const std::string& path) {
    return engine::Fetch(developer_server::request(path));
}

void PromotionPage::open_link(const std::string& link) {
    play_se("Btn");
    engine::open_url(link);
}

std::vector<std::string> PromotionPage::take_links(const engine::HttpResponse& reply, size_t most) {
    auto lines = developer_server::lines_of(reply);
    if (developer_server::is_error_page(lines)) {
        engine::log::info("URLがない");
        return {};
    }
    // Cutting comes before checking, so a malformed line beyond the limit does no harm.
    lines.resize(std::min(lines.size(), most));
    // One line without a second field rejects the whole list. Skipping it instead would shift the
    // later links away from the pictures and texts numbered to match.
    if (lines.empty() || std::ranges::any_of(lines, [](const auto& line) { return line.size() < 2; })) {
        close_on_error("CSV：", reply);
        return {};
    }
    std::vector<std::string> links;
    links.reserve(lines.size());
    for (const auto& line : lines) links.push_back(line[1]);
    return links;
}

bool PromotionPage::take_picture(const engine::HttpResponse& reply, const Slot& slot) {
    const engine::Sprite picture = reply.ok() ? engine::decode_sprite(reply.body) : nullptr;
    if (!picture) {
        engine::log::info("画像：" + developer_server::error_of(reply));
        return false;
    }
    slot.ad_RawImage->sprite = picture;
    return true;
}

bool PromotionPage::take_description(const engine::HttpResponse& reply, const Slot& slot) {
    const auto lines = developer_server::lines_of(reply);
    if (developer_server::is_error_page(lines)) {
        engine::log::info("url_setumeiがない");
        return false;
    }
    // Line n is in language n. A file that stops short gives its last line.
    const size_t line = std::min<size_t>(SaveData::Instance().My_Language, lines.size() - 1);
    // With no lines, size() - 1 wraps to the largest size_t and the minimum is simply the language
    // number, so the empty test has to come before the indexing.
    if (lines.empty() || lines[line].size() < 2) {
        close_on_error("説明：", reply);
        return false;
    }
    // The text is set before the card is shown, so the card never appears with its old text.
    slot.text->set_foreign_text(lines[line][1]);
    slot.ad_jisya->show();
    return true;
}

void PromotionPage::close_on_error(const char* what, const engine::HttpResponse& reply) {
    engine::log::info(what + developer_server::error_of(reply));
    _canvas->hide();
}

}  // namespace foundation
