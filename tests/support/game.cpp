/*
 * Runs the game in the test's own process on the headless platform and lets a test act as its
 * player. launch() builds platform, game and driver, kill() takes them down, and the other ways to
 * begin or end a run are built on these two. Lookups read the screen afresh at each call, waits
 * run the driver until a condition holds, and a step that fails goes through give_up(), which
 * throws.
 */
#include "support/game.h"

#include <ranges>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/launch.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/stage.h"
#include "engine/draw/layers.h"
#include "publisher/core/x_player_prefs.h"
#include "support/certificate.h"

namespace support {
namespace {

constexpr double polling_seconds = 0.05;

// Searches from the back, so when several paths match, the last in the list wins.
std::optional<platform::Seen> front_most(const std::vector<platform::Seen>& things, std::string_view name) {
    for (const auto& thing : std::views::reverse(things)) {
        if (path_ends_with(thing.path, name)) return thing;
    }
    return std::nullopt;
}

}  // namespace

bool path_ends_with(std::string_view path, std::string_view name) {
    // Equality is tested first, so the second half only indexes a path longer than the name. For
    // "Page_2/Btn_Ok" and "Btn_Ok" the index is 13 - 6 - 1 = 6, the slash; "Big_Btn_Ok" is refused
    // because an underscore stands there.
    return path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

engine::Color tint_of(std::string_view path_end) {
    for (const engine::Layer& layer : engine::layers()) {
        if (path_ends_with(layer.object->path(), path_end)) return layer.view.tint;
    }
    // A miss fails the test but lets it carry on with a default colour, unlike the lookups of
    // TestGame, which throw.
    ADD_FAILURE() << path_end << " is not drawn";
    return {};
}

void TestGame::launch() {
    kill();
    engine::Device device = app::describe_device(folder.path(), std::nullopt);
    device.locale = options.locale;
    // Each launch uses the next seed, by default 1, then 2, so relaunches differ while the whole
    // sequence stays repeatable.
    device.seed = options.seed++;
    device.editor = options.editor;
    for (const auto& [key, value] : options.settings) device.settings.at(key) = value;
    platform::Headless::Options screen = options.screen;
    // Set on the copy, so it replaces any certificates given in the options without changing them.
    screen.trusted_certificates = Certificate::trusted().pem();
    _platform = std::make_unique<platform::Headless>(std::move(device), screen);
    _game = std::make_unique<app::Game>(*_platform, options.overrides);
    _driver.emplace(*_platform, _game->run());
    if (!options.count_launches) publisher::XPlayerPrefs::DeleteKey("APPSTART_TIMES");
}

void TestGame::start(const foundation::SaveData& record, const std::string& scene) {
    kill();
    // Written between the kill and the launch, so the old run can no longer overwrite the record
    // and the new one starts with it in place.
    folder.write("SaveData", record.to_json());
    launch();
    wait_for_scene("Title");
    if (!scene.empty()) _driver->load_scene(scene);
}

// Needs a running game, since run() dereferences it; kill() may be called without one.
void TestGame::quit() {
    run().end();
    kill();
}

void TestGame::kill() {
    if (_game) {
        for (const auto& fault : engine::take_faults()) ADD_FAILURE() << "fault: " << fault;
        // Moves the next launch's clock on by this run's length: 12.5 s of uptime adds 12500 ms.
        // It has to happen while the platform still exists.
        options.screen.now.utc_milliseconds += std::llround(_platform->uptime() * 1000);
    }
    // Reverse order of construction: the driver was built on the game's run and the platform, and
    // the game on the platform.
    _driver.reset();
    _game.reset();
    _platform.reset();
}

void TestGame::restart(const std::string& scene) {
    quit();
    launch();
    wait_for_scene(scene);
}

foundation::SaveData TestGame::record_in_file() const {
    return foundation::SaveData::from_json(folder.read("SaveData"));
}

std::optional<platform::Seen> TestGame::find_control(std::string_view name) const {
    return front_most(look().controls, name);
}

platform::Seen TestGame::control(std::string_view name) const {
    const auto found = find_control(name);
    if (!found) give_up(fmt::format("there is no control {}", name));
    return *found;
}

bool TestGame::shows_text(std::string_view part) const {
    return std::ranges::any_of(
        look().texts, [&](const auto& text) { return text.content.find(part) != std::string::npos; });
}

// Compares the picture's own path, not that of the object showing it, and by whole path parts:
// "Tea" matches "House_Ads/Tea" but not "Green_Tea".
bool TestGame::shows_sprite(std::string_view ending) const {
    return std::ranges::any_of(look().sprites,
                               [&](const auto& seen) { return path_ends_with(seen.content, ending); });
}

std::string TestGame::text_of(std::string_view name) const {
    const auto found = front_most(look().texts, name);
    if (!found) give_up(fmt::format("there is no text {}", name));
    return found->content;
}

void TestGame::wait_until(const std::function<bool()>& done, std::string_view what, double most_seconds) {
    // The condition is tested before any waiting, so one that already holds costs no game time.
    // With the default 20 s there are 20 / 0.05 = 400 waits, and a last test after the final one.
    for (auto polls = std::lround(most_seconds / polling_seconds); !done(); --polls) {
        if (polls <= 0) give_up(fmt::format("waited {} s in vain for {}", most_seconds, what));
        wait(polling_seconds);
    }
}

void TestGame::wait_for_scene(const std::string& name, double most_seconds) {
    // The scene's name alone is not enough: the wait also lasts as long as an object named
    // ImageAnten exists.
    wait_until([&] { return engine::scene_name() == name && !engine::find_by_name("ImageAnten"); }, name,
               most_seconds);
}

void TestGame::visit_every_scene(double seconds, double ending_seconds) {
    for (const std::string& scene : engine::stage().scene_names()) {
        if (scene == "Logo") continue;
        _driver->load_scene(scene);
        wait(scene == "S_Ending" ? ending_seconds : seconds);
    }
}

platform::Seen TestGame::wait_for_control(std::string_view name, double most_seconds) {
    wait_until([&] { return has_control(name); }, name, most_seconds);
    // No frame runs between the last successful poll and this lookup, so the control is still
    // there.
    return control(name);
}

void TestGame::tap_label(std::string_view label) {
    const auto controls = look().controls;
    // The label must match in full, and the first match in the list is taken, not the last as in
    // lookups by name.
    const auto found = std::ranges::find(controls, label, &platform::Seen::content);
    if (found == controls.end()) give_up(fmt::format("no control is labelled {}", label));
    _driver->tap(found->centre);
}

void TestGame::drag(engine::Vec2 from, engine::Vec2 to) {
    constexpr int steps = 6;
    constexpr int resting_frames = 14;
    _driver->down(from);
    // Starts at 1 because the press already stands at `from`; the sixth move reaches `to`, so a
    // drag over 60 units goes in steps of 10.
    for (int i = 1; i <= steps; ++i) _driver->move(engine::mix(from, to, static_cast<float>(i) / steps));
    _driver->frames(resting_frames);
    _driver->up(to);
}

void TestGame::give_up(std::string_view what) const {
    const platform::Look seen = look();
    std::string report = fmt::format("{}\nscene: {}\ncontrols:", what, seen.scene);
    // Lists the full paths that lookups compare against, so a wrong name can be corrected from the
    // message.
    for (const auto& control : seen.controls) report += "\n  " + control.path;
    report += "\ntexts:";
    for (const auto& text : seen.texts) report += fmt::format("\n  {}: {}", text.path, text.content);
    throw std::runtime_error(report);
}

}  // namespace support
