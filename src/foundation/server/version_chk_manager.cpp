/*
 * Fetches the lowest version the server still accepts and compares it with this build's number.
 * begin_check() runs check() as a routine, which hands a readable number to judge(); that either
 * shows startObj or opens a message window. The window's buttons come back through the handlers
 * registered in the constructor, which close it or open the store.
 */
#include "foundation/server/version_chk_manager.h"

#include "engine/services/device.h"
#include "foundation/data/kihon.h"
#include "foundation/language/localized.h"
#include "foundation/server/developer_server.h"

namespace foundation {
namespace {

constexpr int service_ended = -1;

constexpr engine::Message ended_read{"Massage_End"};
constexpr engine::Message unchecked_read{"Massage_VersionNg"};
constexpr engine::Message forced_update{"Massage_VersionUp_Kyousei"};
constexpr engine::Message offered_update{"Massage_VersionUp_Serect"};

}  // namespace

VersionChk_Manager::VersionChk_Manager(Wiring wiring) : _wiring(std::move(wiring)) {
    on(ended_read, [this] { _mesageWindow.close_newest(); });
    on(unchecked_read, [this] { _mesageWindow.close_newest(); });
    on(forced_update, [this] { go_to_store(); });
    // The value 1 stands for Btn_UpData, second in the list that judge() passes and counted from
    // 0, so the order there must match.
    on(offered_update, [this](int nam) { nam == 1 ? go_to_store() : _mesageWindow.close_newest(); });
}

void VersionChk_Manager::start() {
    if (_wiring.startObj) _wiring.startObj->hide();
}

void VersionChk_Manager::begin_check() {
    if (!Kihon::state().Lomex8) start_routine(check());
}

engine::Routine VersionChk_Manager::check() {
    // A reply without an integer in its first cell uses up one try, and the next request follows
    // at once.
    for (int retry_cnt = 0; retry_cnt < _retry_max; ++retry_cnt) {
        const engine::HttpRequest request = developer_server::request("/Version.csv");
        const engine::HttpResponse reply = co_await engine::Fetch(request);
        if (const auto version = developer_server::integer_at(developer_server::cells_of(reply), 0)) {
            judge(*version);
            co_return;
        }
    }
    _mesageWindow.open(*this, unchecked_read, localized("VersionChkNg"), {"Btn_Exit"});
}

void VersionChk_Manager::judge(int least_version) {
    // Tested first, because -1 would also pass the comparison below and count as accepted. With a
    // Ver_Nam of 12, a reply of 12 is accepted and 13 asks for an update.
    if (least_version == service_ended) {
        _mesageWindow.open(*this, ended_read, localized("End_Service"), {"Btn_Exit"});
    } else if (least_version <= Kihon::Ver_Nam) {
        _accepted = true;
        if (_wiring.startObj) _wiring.startObj->show();
    } else if (_wiring.startObj) {
        _mesageWindow.open(*this, forced_update, localized("UpData"), {"Btn_UpData"});
    } else {
        _mesageWindow.open(*this, offered_update, localized("UpData"), {"Btn_Exit", "Btn_UpData"});
    }
}

void VersionChk_Manager::go_to_store() {
    engine::open_url(Kihon::Market());
    _mesageWindow.close_newest();
}

}  // namespace foundation
