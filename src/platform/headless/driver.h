#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/run.h"
#include "engine/ui/input.h"
#include "platform/headless/headless.h"

namespace platform {

/// Something on the screen, in window pixels from the top left.
struct Seen {
    std::string path;
    engine::Vec2 centre;
    engine::Vec2 size;
    std::string content;  ///< A control's label, a sprite's path or a text.
    float scale = 0;      ///< A sprite's screen pixels to a pixel of its picture.

    std::string name() const { return path.substr(path.rfind('/') + 1); }
};

/// What a player could see and hear. The lists run from back to front.
struct Look {
    std::string scene;
    double time = 0;
    std::string music;
    std::vector<Seen> controls;  ///< Those that the pointer would really reach at their centre.
    std::vector<Seen> sprites;
    std::vector<Seen> texts;
};

/// Plays a headless run as a player would: by the clock, the pointer and the keys.
class Driver {
public:
    static constexpr double frame_seconds = 1.0 / 60;

    Driver(Headless& platform, engine::Run& run) : _platform(&platform), _run(&run) {}

    /// For a tool that times or draws each frame, whoever it is that plays.
    std::function<void()> before_frame, after_frame;

    /// Requests in flight finish, or time out, before each frame. In the background only the clock moves.
    void wait(double seconds);
    /// Does not wait for requests.
    void frames(int count);

    // One event and then one frame. Positions are window pixels.
    void down(engine::Vec2 at) { post({engine::InputEvent::Kind::down, at}); }
    void move(engine::Vec2 at) { post({engine::InputEvent::Kind::move, at}); }
    void up(engine::Vec2 at) { post({engine::InputEvent::Kind::up, at}); }
    void wheel(engine::Vec2 at, float notches) { post({engine::InputEvent::Kind::wheel, at, notches}); }
    void type(std::string text) { post({.kind = engine::InputEvent::Kind::text, .text = std::move(text)}); }
    void back() { post({engine::InputEvent::Kind::back}); }
    void post(engine::InputEvent event);
    void tap(engine::Vec2 at);

    void load_scene(const std::string& name);
    void shot(const std::filesystem::path& png);
    Look look() const;
    /// The addresses that the game has asked the system to open since the last call, such as a browser's.
    std::vector<std::string> take_opened_links();

private:
    Headless* _platform;
    engine::Run* _run;
    size_t _links_taken = 0;
};

}  // namespace platform
