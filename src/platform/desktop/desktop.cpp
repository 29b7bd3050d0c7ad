#include "platform/desktop/desktop.h"

#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <thread>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/draw/sprite.h"
#include "engine/ui/input.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/x_display.h"
#include "platform/shared/bitmaps.h"
#include "platform/shared/display.h"

namespace platform {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;
using Clock = std::chrono::steady_clock;
using Window = Owned<SDL_Window, SDL_DestroyWindow>;

constexpr std::chrono::nanoseconds frame_time{1'000'000'000 / 60};
/// Signals are only noticed when events are looked for.
constexpr std::chrono::milliseconds minimised_nap{200};

/// The run in the window, for the ends that come from outside the loop.
engine::Run* playing = nullptr;
/// Set where nothing else may be done, and acted on by the loop as the window's close is.
volatile std::sig_atomic_t ending_from_outside = 0;
/// Once it is, no box can be shown.
bool display_lost = false;

void end_from_outside(int /*signal*/) {
    ending_from_outside = 1;
}

void end_without_window(int error_code) {
    if (ending_from_outside == 0) {
        std::cerr << "tideside: the window has failed (X error " << error_code << "), and the game ends\n";
    }
    ending_from_outside = 1;
}

/// Saves as quitting does, without drawing, since every request to the display would fail.
void end_without_display() {
    display_lost = true;
    static bool ending = false;
    if (!std::exchange(ending, true) && playing != nullptr) playing->end();
    std::cerr << "tideside: the connection to the display was lost\n";
    std::fflush(nullptr);
}

/// A terminal that closes hangs up on the game, which then saves and ends as on SIGTERM. One started under
/// nohup keeps playing.
void end_on_hangup() {
    struct sigaction inherited {};
    sigaction(SIGHUP, nullptr, &inherited);
    if (inherited.sa_handler == SIG_IGN) return;
    struct sigaction ending {};
    ending.sa_handler = end_from_outside;
    ending.sa_flags = SA_RESTART;
    sigemptyset(&ending.sa_mask);
    sigaction(SIGHUP, &ending, nullptr);
}

/// Counts on while the machine is suspended, as a phone's clock does.
double seconds_since_boot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        std::signal(SIGPIPE, SIG_IGN);
        // SDL leaves a signal alone that the parent had ignored, as a shell does for background jobs.
        std::signal(SIGINT, SIG_DFL);
        // Before SDL, which passes on the errors that it does not expect, and puts back at its end what it
        // found.
        watch_x_display(end_without_window, end_without_display);
        // Left to itself, SDL falls back on a driver that shows nothing.
        if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER,
                        SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
        }
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("there is no display to open a window on: ") +
                                     SDL_GetError());
        }
        end_on_hangup();
        SDL_StopTextInput();
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

Window open_window(const std::string& title) {
    constexpr int frame_allowance = 48;
    SDL_Rect usable{0, 0, 576, 1024 + frame_allowance};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int unit = std::max(16, std::min(usable.w / 9, (usable.h - frame_allowance) / 16));
    Window window(
        checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, unit * 9,
                                 unit * 16, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                "cannot open a window"));
    SDL_SetWindowMinimumSize(window.get(), 144, 256);
    return window;
}

/// An OpenGL that is itself emulated on the processor is several times slower than SDL's own software
/// renderer.
bool emulates_gpu(SDL_Renderer& renderer) {
    constexpr unsigned gl_renderer_name = 0x1F01;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if (!std::string_view(info.name).starts_with("opengl")) return false;
    const auto get_string = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* found = get_string != nullptr ? get_string(gl_renderer_name) : nullptr;
    const std::string_view name = found != nullptr ? found : "";
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

/// Merely trying an emulated OpenGL loads a compiler that stays in memory, and doubles what the game takes.
bool may_have_gpu() {
    constexpr std::array devices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    std::error_code unknown;
    return std::ranges::any_of(devices,
                               [&](const char* device) { return std::filesystem::exists(device, unknown); });
}

Renderer open_renderer(SDL_Window& window) {
    // On Wayland, SDL can show a picture only by way of OpenGL.
    const bool needs_opengl = std::string_view(SDL_GetCurrentVideoDriver()) == "wayland";
    if (needs_opengl || may_have_gpu()) {
        Renderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
        if (renderer && (needs_opengl || !emulates_gpu(*renderer))) return renderer;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return Renderer(checked(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE), "cannot draw"));
}

/// SDL hands a link to xdg-open, and cannot tell whether there was one to start.
bool finds_program(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "";
    while (!folders.empty()) {
        const size_t colon = std::min(folders.find(':'), folders.size());
        const std::string program = std::string(folders.substr(0, colon)) + "/" + name;
        if (access(program.c_str(), X_OK) == 0) return true;
        folders.remove_prefix(std::min(colon + 1, folders.size()));
    }
    return false;
}

void post_text(Kind kind, const char* text) {
    engine::input().post({.kind = kind, .text = text != nullptr ? text : ""});
}

void handle_key(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const bool paste = (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) ||
                       (key == SDLK_INSERT && (event.keysym.mod & KMOD_SHIFT) != 0);
    if (paste) {
        post_text(Kind::text, Owned<char, SDL_free>(SDL_GetClipboardText()).get());
    } else if (key == SDLK_BACKSPACE) {
        engine::input().post({Kind::backspace});
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        engine::input().post({Kind::enter});
    } else if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && event.repeat == 0) {
        // As on a phone, the back key first puts the keyboard away.
        engine::input().post({engine::input().focused() ? Kind::enter : Kind::back});
    }
}

/// Not once the display is lost, nor on a video driver that shows nothing, which SDL would go round to the X
/// display.
bool can_show_box() {
    const char* driver =
        SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : SDL_getenv("SDL_VIDEODRIVER");
    const std::string_view name = driver != nullptr ? driver : "";
    return !display_lost && name != "dummy" && name != "offscreen";
}

}  // namespace

void alert(const std::string& title, std::string_view line, const std::string& message, SDL_Window* parent) {
    engine::log::tell_user(line);
    std::fflush(nullptr);
    // A box that cannot be shown has been said on standard error all the same.
    if (can_show_box())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), parent);
}

struct Desktop::Hardware {
    explicit Hardware(const std::string& title)
        : window(open_window(title)), display(open_renderer(*window)) {}

    Video video;
    Window window;
    Display display;
    Mixer mixer;
};

Desktop::Desktop(engine::Device device, const std::string& title)
    : CommonPlatform(std::move(device)),
      _title(title),
      _hardware(std::make_unique<Hardware>(title)),
      _started(seconds_since_boot()) {}

Desktop::~Desktop() = default;

void Desktop::set_icon(std::string_view sprite_path) {
    const auto sprite = engine::sprite(sprite_path);
    if (!sprite) return;
    if (const auto bitmap = decode_bitmap(engine::encode_sprite(*sprite, engine::PictureFormat::png))) {
        SDL_SetWindowIcon(_hardware->window.get(), as_surface(*bitmap).get());
    }
}

void Desktop::play(engine::Run& run) {
    playing = &run;
    auto last_frame = Clock::now();
    auto next_frame = last_frame;
    while (!run.ended()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, run);
        if (ending_from_outside != 0) run.end();
        if (run.ended()) break;
        if (run.in_background()) {
            std::this_thread::sleep_for(minimised_nap);
            last_frame = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        _hardware->display.measure();
        run.frame(std::chrono::duration<double>(now - std::exchange(last_frame, now)).count());
        _hardware->display.refresh();
        // With vsync the wait is already over; after a stall, nothing is caught up.
        next_frame = std::max(next_frame + frame_time, Clock::now());
        std::this_thread::sleep_until(next_frame);
    }
    playing = nullptr;
}

void Desktop::handle(const SDL_Event& event, engine::Run& run) {
    engine::Input& input = engine::input();
    switch (event.type) {
        case SDL_QUIT: run.end(); break;
        case SDL_WINDOWEVENT:
            // Uncovered, resized or shown again: the window's picture may be gone.
            _hardware->display.invalidate();
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                run.to_background();
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                       event.window.event == SDL_WINDOWEVENT_SHOWN ||
                       event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                run.to_foreground();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.post({event.type == SDL_MOUSEBUTTONDOWN ? Kind::down : Kind::up,
                        to_screen(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION: input.post({Kind::move, to_screen(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEWHEEL:
            input.post(
                {Kind::wheel, to_screen(event.wheel.mouseX, event.wheel.mouseY), -event.wheel.preciseY});
            break;
        case SDL_KEYDOWN: handle_key(event.key); break;
        case SDL_TEXTINPUT: post_text(Kind::text, event.text.text); break;
        case SDL_TEXTEDITING: post_text(Kind::composition, event.edit.text); break;
        case SDL_TEXTEDITING_EXT:
            post_text(Kind::composition, Owned<char, SDL_free>(event.editExt.text).get());
            break;
        case SDL_RENDER_TARGETS_RESET: _hardware->display.invalidate(); break;
        case SDL_RENDER_DEVICE_RESET:
            _hardware->display.painter().forget_textures();
            _hardware->display.invalidate();
            break;
        default: break;
    }
}

Vec2 Desktop::pixels_per_point() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_hardware->window.get(), &width, &height);
    const Vec2 output = _hardware->display.output_size();
    return {output.x / static_cast<float>(width), output.y / static_cast<float>(height)};
}

Vec2 Desktop::to_screen(int x, int y) const {
    _hardware->display.measure();
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * pixels_per_point() -
           _hardware->display.picture_corner();
}

double Desktop::uptime() const {
    return seconds_since_boot() - _started;
}

engine::Moment Desktop::now() const {
    const auto moment = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count(),
            static_cast<int>(local.tm_gmtoff)};
}

Vec2 Desktop::screen_size() const {
    return _hardware->display.picture_size();
}

engine::Painter& Desktop::painter() {
    return _hardware->display.painter();
}

engine::Speakers& Desktop::speakers() {
    return _hardware->mixer;
}

engine::Bitmap Desktop::capture_screen() {
    return _hardware->display.capture(false);
}

void Desktop::open_url(const std::string& url) {
    if (!finds_program("xdg-open")) {
        engine::log::tell_user("Cannot open the link, as there is no xdg-open to hand it to: " + url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        engine::log::tell_user(std::string("Cannot open the link: ") + SDL_GetError());
    }
}

void Desktop::alert(std::string_view line, const std::string& message) {
    platform::alert(_title, line, message, _hardware->window.get());
}

void Desktop::set_text_input(std::optional<engine::Rect> field) {
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    const float zoom = pixels_per_point().x;
    const Vec2 corner = (field->min + _hardware->display.picture_corner()) / zoom;
    const Vec2 size = field->size() / zoom;
    const SDL_Rect rect{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
                        static_cast<int>(size.y)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}  // namespace platform
