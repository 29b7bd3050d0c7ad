/*
 * Runs the game's platform on a software renderer that draws into memory, with silent speakers and
 * a clock that only `pass_time` moves on. `Hardware` owns the surface, the `Display` and the
 * speakers, and the drawing methods pass straight to that display. `Gate` lets one thread hold
 * back picture decoding in another. `parse_moment` stands apart and reads a written time into the
 * form that `now` counts from.
 */
#include "platform/headless/headless.h"

#include <condition_variable>
#include <mutex>
#include <regex>

#include "engine/core/log.h"
#include "platform/shared/display.h"

namespace platform {
namespace {

class Silence : public engine::Speakers {
public:
    // Every sound gets the same voice, which is enough because the other calls do nothing with it.
    Voice play(const std::filesystem::path& /*file*/, bool /*loop*/, float /*volume*/) override { return 1; }
    void adjust(Voice /*voice*/, float /*volume*/, bool /*paused*/) override {}
    void stop(Voice /*voice*/) override {}
    void suspend(bool /*suspended*/) override {}
};

}  // namespace

struct Headless::Hardware {
    // The display paints changed parts straight into the surface given here. With `as_on_a_gpu` it
    // gets null instead, so a refresh that finds a change draws the whole frame through the
    // renderer.
    explicit Hardware(const Options& options)
        : surface(checked(
              SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_XRGB8888),
              "screen")),
          display(Renderer(checked(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw")),
                  options.as_on_a_gpu ? nullptr : surface.get()) {}

    // Declared before `display`, so that it is destroyed after the renderer that draws on it.
    Surface surface;
    Display display;
    Silence silence;
};

struct Headless::Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool held = false;
};

Headless::Headless(engine::Device device, const Options& options)
    : CommonPlatform(std::move(device)),
      _hardware(std::make_unique<Hardware>(options)),
      _decoding(std::make_unique<Gate>()),
      _start(options.now) {
    _trusted_roots = options.trusted_certificates;
}

// Defined here because `unique_ptr` needs the full `Hardware` and `Gate` to delete them.
Headless::~Headless() = default;

void Headless::hold_decoding() {
    const std::scoped_lock lock(_decoding->mutex);
    _decoding->held = true;
}

void Headless::release_decoding() {
    {
        const std::scoped_lock lock(_decoding->mutex);
        _decoding->held = false;
    }
    _decoding->opened.notify_all();
}

std::optional<engine::Bitmap> Headless::decode_picture(std::string_view bytes,
                                                       const engine::PictureLimits& limits) {
    {
        std::unique_lock lock(_decoding->mutex);
        // The wait gives up the mutex, so `release_decoding` can take it. After three seconds the
        // picture is decoded even if the gate is still held.
        _decoding->opened.wait_for(lock, std::chrono::seconds(3), [this] { return !_decoding->held; });
    }
    return CommonPlatform::decode_picture(bytes, limits);
}

engine::Vec2 Headless::picture_corner() const {
    return _hardware->display.picture_corner();
}

void Headless::draw() {
    _hardware->display.draw();
    _hardware->display.present();
}

engine::PixelRegion Headless::refresh() {
    return _hardware->display.refresh();
}

engine::Bitmap Headless::screen_as_shown() const {
    return _hardware->display.as_shown();
}

bool Headless::stretched_for_now() const {
    return _hardware->display.stretched_for_now();
}

void Headless::forget_drawn() {
    _hardware->display.painter().forget_textures();
}

engine::Bitmap Headless::capture_window() {
    return _hardware->display.capture(true);
}

void Headless::alert(std::string_view line, const std::string& message) {
    engine::log::tell_user(line);
    alerts.push_back(message);
}

engine::Moment Headless::now() const {
    // An uptime of 1.5 seconds adds 1500 milliseconds to the start, and the offset stays as it
    // was.
    return {_start.utc_milliseconds + std::llround(_uptime * 1000), _start.utc_offset_seconds};
}

engine::Vec2 Headless::screen_size() const {
    return _hardware->display.picture_size();
}

engine::Painter& Headless::painter() {
    return _hardware->display.painter();
}

engine::Speakers& Headless::speakers() {
    return _hardware->silence;
}

engine::Bitmap Headless::capture_screen() {
    return _hardware->display.capture(false);
}

engine::Moment parse_moment(const std::string& text) {
    const std::regex form(R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)(?:Z|([+-])(\d\d):(\d\d)))");
    std::smatch match;
    if (std::regex_match(text, match, form)) {
        const auto number = [&](int group) { return match[group].matched ? std::stoi(match[group]) : 0; };
        const engine::CivilTime local{number(1), number(2), number(3), number(4), number(5), number(6)};
        // "+08:00" gives 60 * 480 = 28800 seconds, which are taken off the local time, so 20:30
        // becomes 12:30 UTC. With "Z" these groups are unmatched and count as 0.
        const int offset = (match[7] == "-" ? -60 : 60) * (number(8) * 60 + number(9));
        if (local.valid()) return {local.milliseconds() - int64_t{offset} * 1000, offset};
    }
    throw std::invalid_argument("\"" + text + "\" is not a time like 2026-01-02T20:30:00+08:00");
}

}  // namespace platform
