/*
 * Fetches three switches once at start-up, stores them in Web_Data and then raises the flag that
 * Get_chk() reports. The callback raises it whether or not the reply could be used, so unreadable
 * values leave the old switches in place without holding up the boot.
 */
#include "foundation/server/www_chk_manager.h"

#include "engine/core/log.h"
#include "foundation/data/kihon.h"
#include "foundation/server/developer_server.h"

namespace foundation {
namespace {

/// Each switch follows its name. A reply sets all three, or none.
void apply_switches(const engine::HttpResponse& reply) {
    const auto cells = developer_server::cells_of(reply);
    if (reply.ok() && cells.empty()) return engine::log::info("データ個数0");
    // Cells 0, 2 and 4 hold the names, so the values are read from 1, 3 and 5.
    const auto interval = developer_server::integer_at(cells, 1);
    const auto review = developer_server::boolean_at(cells, 3);
    const auto support = developer_server::boolean_at(cells, 5);
    if (!interval || !review || !support) return engine::log::info("データ読み込みエラー");
    Web_Data::state() = {.Ad_jisya_Kankaku = *interval, .Review_On = *review, .Support_On = *support};
}

}  // namespace

void WWW_Chk_Manager::start() {
    if (Kihon::state().Lomex8) {
        _chk = true;
        return;
    }
    engine::fetch(*this, developer_server::request("/Date.csv"), [this](const engine::HttpResponse& reply) {
        apply_switches(reply);
        _chk = true;
    });
}

}  // namespace foundation
