/*
 * Runs the engine without a game, so that tests can build objects, pass frames and look at the
 * pixels or the callbacks that result. The fixture begins an empty scene, the driver advances it,
 * and Probe components write what happens to them into a list the test takes and compares.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/launch.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "platform/headless/driver.h"
#include "support/files.h"

/// The engine on the headless platform, with an empty scene and no game.
class BareEngine : public testing::Test {
protected:
    BareEngine() {
        engine::stage().add_scene("Empty", [](engine::Object&) {});
        run.begin("Empty");
    }
    // A test that expects faults must take them itself, or it fails here.
    void TearDown() override { EXPECT_THAT(engine::take_faults(), testing::IsEmpty()); }

    /// The window pixel of a point of the canvas.
    static engine::Vec2 pixel(engine::Vec2 point) { return {288 + point.x * 2, 512 - point.y * 2}; }
    // Captures the whole screen at each call. The canvas has its origin in the middle, y upwards
    // and two pixels to a unit, so {100, 20} is pixel {488, 472}. The mask leaves red, green and
    // blue.
    uint32_t color_at(engine::Vec2 point) {
        const engine::Bitmap screen = headless.capture_screen();
        return screen.pixels[static_cast<int>(pixel(point).y) * screen.width +
                             static_cast<int>(pixel(point).x)] &
               0xFFFFFF;
    }
    static engine::Object& add(const std::string& name) { return engine::scene().add_child(name); }
    static engine::Object& add_canvas(int order = 0) {
        return engine::add_canvas(engine::scene(), "Canvas", order);
    }
    auto note(const std::string& what) {
        return [this, what] { events.push_back(what); };
    }
    std::vector<std::string> take_events() { return std::exchange(events, {}); }

    // The order of these members matters: each of headless, run and driver is built from ones
    // above it, and they go in reverse, so events is still there while run is torn down.
    support::TemporaryFolder folder;
    platform::Headless headless{app::describe_device(folder.path(), std::nullopt), {}};
    std::vector<std::string> events;
    engine::Run run{headless};
    platform::Driver driver{headless, run};
};

/// Writes down what happens to it.
class Probe : public engine::Component {
public:
    // The list must outlive the probe, which writes to it even when destroyed.
    explicit Probe(std::vector<std::string>& events) : _events(&events) {}
    using Component::on;

    void note(const std::string& what) const { _events->push_back(object().name + " " + what); }
    std::function<void()> on_update;

private:
    void created() override { note("created"); }
    void start() override { note("start"); }
    void update() override {
        // Calling an empty std::function would throw.
        if (on_update) on_update();
    }
    void destroyed() override { note("destroyed"); }
    void on_pause(bool paused) override { note(paused ? "paused" : "resumed"); }
    void on_focus(bool focused) override { note(focused ? "focused" : "unfocused"); }
    void on_quit() override { note("quit"); }

    std::vector<std::string>* _events;
};
