#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/game.h"
#include "foundation/save/save_data.h"
#include "platform/headless/driver.h"
#include "support/files.h"

namespace support {

/// The real game, headless, on a data folder of its own. A step that cannot be taken throws and says what was
/// on the screen; a fault that the test has not taken fails the test when the run ends.
///
/// A control is named by the end of its path: "Btn_Start", or "Page_2/Btn_Ok".
class TestGame {
public:
    struct Options {
        std::string locale = "en_US";
        uint64_t seed = 1;
        bool editor = false;
        /// Otherwise the publisher takes every launch for the first, and its promotion panel never opens.
        bool count_launches = false;
        /// Its servers are vouched for by the test certificate alone.
        platform::Headless::Options screen;
        app::Overrides overrides;
        std::map<std::string, std::string> settings;
    };

    TestGame() = default;
    ~TestGame() { kill(); }
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    /// Read at each launch. The clock goes on from where the last run left it.
    Options options;
    TemporaryFolder folder;

    /// Launches on what is in the folder, and stands at the boot's first frame.
    void launch();
    /// Launches on a record and waits for the title; with a scene's name, loads that scene.
    void start(const foundation::SaveData& record, const std::string& scene = "");
    /// Ends the run with the quit notice, and without it.
    void quit();
    void kill();
    /// Quits, launches, and waits for the scene.
    void restart(const std::string& scene = "Title");

    platform::Driver& driver() { return *_driver; }
    platform::Headless& platform() { return *_platform; }
    engine::Run& run() { return _game->run(); }
    static foundation::SaveData& record() { return foundation::SaveData::Instance(); }
    foundation::SaveData record_in_file() const;

    platform::Look look() const { return _driver->look(); }
    std::optional<platform::Seen> find_control(std::string_view name) const;
    platform::Seen control(std::string_view name) const;
    bool has_control(std::string_view name) const { return find_control(name).has_value(); }
    /// Whether a text on the screen holds `part`, and whether a picture's path ends so.
    bool shows_text(std::string_view part) const;
    bool shows_sprite(std::string_view ending) const;
    /// The text of the object whose path ends so.
    std::string text_of(std::string_view name) const;

    void wait(double seconds) { _driver->wait(seconds); }
    void wait_until(const std::function<bool()>& done, std::string_view what, double most_seconds = 20);
    /// Until the scene is loaded and its fade is over.
    void wait_for_scene(const std::string& name, double most_seconds = 20);
    platform::Seen wait_for_control(std::string_view name, double most_seconds = 20);
    /// Loads each scene in turn but the boot, which is seen at every launch and is no scene to come back to,
    /// and stays in each for `seconds`; in the credits, which roll for longest, for `ending_seconds`.
    void visit_every_scene(double seconds, double ending_seconds);

    /// Taps a control that is there now.
    void tap(std::string_view name) { _driver->tap(control(name).centre); }
    /// Taps the control that bears this label, such as a message window's button.
    void tap_label(std::string_view label);
    /// Presses, moves in steps, rests so that nothing is flung, and releases.
    void drag(engine::Vec2 from, engine::Vec2 to);

    /// Throws, saying `what` and listing what is on the screen.
    [[noreturn]] void give_up(std::string_view what) const;

private:
    std::unique_ptr<platform::Headless> _platform;
    std::unique_ptr<app::Game> _game;
    std::optional<platform::Driver> _driver;
};

/// Whether `name` is the whole of a path, or its end after a "/".
bool path_ends_with(std::string_view path, std::string_view name);

/// The tint that the first drawn object whose path ends so is drawn with: the light it stands in.
engine::Color tint_of(std::string_view path_end);

}  // namespace support
