#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bench/figures.h"
#include "bench/parts.h"
#include "engine/core/scene.h"
#include "engine/services/decoder.h"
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

/// Opens the panel on a list of as many items from the hostile server, which answers every picture with this
/// one.
void serve_list(int items, const std::string& picture) {
    nlohmann::json list;
    for (int i = 0; i < items; ++i) {
        list["Items"].push_back({{"Link", fmt::format("https://example.org/{}", i)},
                                 {"Image", fmt::format("{}{}.png", hostile_server, i)}});
    }
    engine::serve(hostile_server, [body = list.dump(), picture](const engine::HttpRequest& request) {
        return engine::HttpResponse{.body = request.url.ends_with("list") ? body : picture};
    });
    publisher::SimpleWebview::ShowWebviewInformation(std::string(hostile_server) + "list", {});
}

int64_t shown_items() {
    const auto contents = engine::find_by_name("ItemContents");
    return !contents ? 0 : std::ranges::count_if(contents->children(), [](const auto& item) {
        return item->active_self();
    });
}

/// Opens the panel on ten pictures as large as it takes, with shades that a PNG cannot pack away, and times
/// every frame, paced as the window paces them, until all are shown.
void time_frames_while_loading() {
    constexpr int items = 10;
    constexpr int side = 2048;
    constexpr double frame_milliseconds = 1000.0 / 60;
    TestGame game;
    game.start(support::beginner_record());
    game.driver().frames(30);
    engine::Bitmap shades{side, side, std::vector<uint32_t>(size_t(side) * side)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            shades.pixels[size_t(y) * side + x] =
                0xFF000000 | (x & 255) << 16 | (y & 255) << 8 | ((x ^ y) & 255);
    }
    serve_list(items, game.platform().encode_picture(shades, engine::PictureFormat::png));

    std::vector<double> frames;
    const Stopwatch loading;
    while (shown_items() < items && loading.elapsed() < 60'000) {
        const Stopwatch frame;
        game.driver().frames(1);
        game.platform().draw();
        frames.push_back(frame.elapsed());
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::milli>(frame_milliseconds - frame.elapsed()));
    }
    const std::string what = fmt::format("Promotion panel loading {} × {} × {}", items, side, side);
    print(what + ": seconds until all are shown", loading.elapsed() / 1000, "s");
    print(what + ": frames, 99th percentile", percentile(frames, 99), "ms");
    print(what + ": frames longer than 8 ms",
          static_cast<double>(std::ranges::count_if(frames, [](double ms) { return ms > 8; })), "");
    print_at_most(what + ": slowest frame", percentile(frames, 100), "ms", 8);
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

    serve_list(hostile_items, picture);

    // Through the whole list and back, so that every picture that is shown is drawn.
    double highest = before;
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            game.driver().frames(1);
            highest = std::max(highest, resident_megabytes());
        }
    };
    watch(120);
    while (engine::detail::pictures_in_flight()) watch(1);
    const auto view = game.find_control("ScrollView");
    for (int turn = 0; view && turn < 2 * hostile_items; ++turn) {
        game.driver().wheel(view->centre, turn < hostile_items ? 3 : -3);
        watch(2);
    }
    const auto shown = shown_items();
    const std::string what = fmt::format("Promotion list of {} × {} × {}", hostile_items, width, height);
    print(what + ": items shown", static_cast<double>(shown), "");
    print_at_most(what + ": memory above the game's", highest - before, "MB", 100);
}

}  // namespace

void measure_promotion() {
    time_frames_while_loading();
    // The largest that a file may declare, and the most that the panel keeps of one.
    watch_hostile_list(4096, 4096);
    watch_hostile_list(1024, 2048);
}

}  // namespace bench
