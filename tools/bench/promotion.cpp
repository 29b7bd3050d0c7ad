#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bench/figures.h"
#include "bench/parts.h"
#include "engine/core/scene.h"
#include "engine/services/files.h"
#include "engine/services/platform.h"
#include "publisher/webview/simple_webview.h"
#include "support/records.h"

namespace bench {
namespace {

using support::TestGame;

constexpr int hostile_items = 60;
constexpr const char* hostile_server = "https://hostile.invalid/";

double resident_megabytes() {
    const std::string status = engine::read_file("/proc/self/status").value();
    const std::string field = "VmRSS:";
    return std::stod(status.substr(status.find(field) + field.size())) * 1024 / 1e6;
}

/// Opens the panel on a list whose every picture is one colour at this size: small to send, large to decode.
void watch_hostile_list(int width, int height) {
    TestGame game;
    game.start(support::beginner_record());
    game.driver().after_frame = [&] { game.platform().draw(); };
    game.driver().frames(30);
    const std::string picture = game.platform().encode_picture(
        {width, height, std::vector<uint32_t>(size_t(width) * height, 0xFF2080C0)},
        engine::PictureFormat::png);
    const double before = resident_megabytes();

    nlohmann::json list;
    for (int i = 0; i < hostile_items; ++i) {
        list["Items"].push_back({{"Link", fmt::format("https://example.org/{}", i)},
                                 {"Image", fmt::format("{}{}.png", hostile_server, i)}});
    }
    engine::serve(hostile_server, [body = list.dump(), &picture](const engine::HttpRequest& request) {
        return engine::HttpResponse{.body = request.url.ends_with("list") ? body : picture};
    });
    publisher::SimpleWebview::ShowWebviewInformation(std::string(hostile_server) + "list", {});

    // Through the whole list and back, so that every picture that is shown is drawn.
    double highest = before;
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            game.driver().frames(1);
            highest = std::max(highest, resident_megabytes());
        }
    };
    watch(120);
    const auto view = game.find_control("ScrollView");
    for (int turn = 0; view && turn < 2 * hostile_items; ++turn) {
        game.driver().wheel(view->centre, turn < hostile_items ? 3 : -3);
        watch(2);
    }
    const auto contents = engine::find_by_name("ItemContents");
    const auto shown = !contents ? 0 : std::ranges::count_if(contents->children(), [](const auto& item) {
        return item->active_self();
    });
    const std::string what = fmt::format("Promotion list of {} × {} × {}", hostile_items, width, height);
    print(what + ": items shown", static_cast<double>(shown), "");
    print_at_most(what + ": memory above the game's", highest - before, "MB", 100);
}

}  // namespace

void measure_promotion() {
    // The largest that a file may declare, and the most that the panel keeps of one.
    watch_hostile_list(4096, 4096);
    watch_hostile_list(1024, 2048);
}

}  // namespace bench
