#include <cstring>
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

/// Opens the panel on a list of as many items from the hostile server, which answers the picture of item i
/// with the (i % count)th of these.
void serve_list(int items, std::vector<std::string> pictures) {
    nlohmann::json list;
    for (int i = 0; i < items; ++i) {
        list["Items"].push_back({{"Link", fmt::format("https://example.org/{}", i)},
                                 {"Image", fmt::format("{}{}.png", hostile_server, i)}});
    }
    engine::serve(hostile_server,
                  [body = list.dump(), pictures = std::move(pictures)](const engine::HttpRequest& request) {
                      if (request.url.ends_with("list")) return engine::HttpResponse{.body = body};
                      const size_t item = std::stoul(request.url.substr(std::strlen(hostile_server)));
                      return engine::HttpResponse{.body = pictures[item % pictures.size()]};
                  });
    publisher::SimpleWebview::ShowWebviewInformation(std::string(hostile_server) + "list", {});
}

int64_t shown_items() {
    const auto contents = engine::find_by_name("ItemContents");
    return !contents ? 0 : std::ranges::count_if(contents->children(), [](const auto& item) {
        return item->active_self();
    });
}

/// Opens the panel over the title on ten pictures as large as it takes, each with shades of its own that a
/// PNG cannot pack away, and times every frame, paced as the window paces them, until all are shown and the
/// list has been scrolled to its end, so that each picture has been drawn.
void time_frames_while_loading(const platform::Headless::Options& screen) {
    constexpr int items = 10;
    constexpr int side = 2048;
    constexpr double frame_milliseconds = 1000.0 / 60;
    TestGame game;
    game.options.screen = screen;
    game.start(support::beginner_record());
    // As in the game, which opens the panel two seconds after the player has logged in, three seconds after
    // the launch: the title has been on the screen, and the launch's own steps are over.
    constexpr int frames_before_the_panel = 5 * 60;
    game.driver().after_frame = [&] { game.platform().draw(); };
    game.driver().frames(frames_before_the_panel);
    game.driver().after_frame = nullptr;
    // Each its own, so that none is drawn from another's pixels.
    std::vector<std::string> pictures;
    for (int i = 0; i < items; ++i) {
        engine::Bitmap shades{side, side, std::vector<uint32_t>(size_t(side) * side)};
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                shades.pixels[size_t(y) * side + x] =
                    0xFF000000 | (x & 255) << 16 | (y & 255) << 8 | ((x ^ y ^ i) & 255);
        }
        pictures.push_back(game.platform().encode_picture(shades, engine::PictureFormat::png));
    }
    serve_list(items, std::move(pictures));

    std::vector<double> frames;
    const auto timed_frame = [&] {
        const Stopwatch frame;
        game.driver().frames(1);
        game.platform().draw();
        frames.push_back(frame.elapsed());
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::milli>(frame_milliseconds - frame.elapsed()));
    };
    const Stopwatch loading;
    while (shown_items() < items && loading.elapsed() < 60'000) timed_frame();
    const double seconds = loading.elapsed() / 1000;
    const auto view = game.find_control("ScrollView");
    for (int turn = 0; view && turn < 3 * items; ++turn) {
        game.driver().wheel(view->centre, 3);
        timed_frame();
    }
    const std::string what = fmt::format("Promotion panel at {} x {} loading {} × {} × {}", screen.width,
                                         screen.height, items, side, side);
    print(what + ": seconds until all are shown", seconds, "s");
    print(what + ": frames, 99th percentile", percentile(frames, 99), "ms");
    print(fmt::format("{}: frames longer than {} ms", what, frame_goal),
          static_cast<double>(std::ranges::count_if(frames, [](double ms) { return ms > frame_goal; })), "");
    print_at_most(what + ": slowest frame", percentile(frames, 100), "ms", frame_goal);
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

    serve_list(hostile_items, {picture});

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
    time_frames_while_loading({});
    // The window that a 4K screen gets.
    time_frames_while_loading({.width = 1188, .height = 2112});
    // The largest that a file may declare, and the most that the panel keeps of one.
    watch_hostile_list(4096, 4096);
    watch_hostile_list(1024, 2048);
}

}  // namespace bench
