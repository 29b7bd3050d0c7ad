/*
 * Starts, paces and ends one run of the engine, and holds the current platform and the clearers
 * that reset per-run state. A frame goes from the outside world through game code to clearing up:
 * clocks, deliveries and input come first, then starts, physics, updates, routines, tweens and
 * late updates, and at last Stage::end_frame.
 */
#include "engine/core/run.h"

#include <utility>
#include <vector>

#include "engine/core/stage.h"
#include "engine/physics/physics.h"
#include "engine/services/audio.h"
#include "engine/services/decoder.h"
#include "engine/services/http.h"
#include "engine/services/java.h"
#include "engine/services/platform.h"
#include "engine/services/preferences.h"
#include "engine/time/clock.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

Platform* current_platform = nullptr;

std::vector<void (*)()>& run_state_clearers() {
    static std::vector<void (*)()> clearers;
    return clearers;
}

void clear_run_state() {
    auto& clearers = run_state_clearers();
    // Popped before the call, because a clearer may bring per-run state to life and so register
    // another.
    while (!clearers.empty()) {
        const auto clear = clearers.back();
        clearers.pop_back();
        clear();
    }
}

struct QuitRequest {
    bool made = false;
};

}  // namespace

void detail::at_end_of_run(void (*clear)()) {
    run_state_clearers().push_back(clear);
}

Platform& platform() {
    if (current_platform == nullptr) throw std::logic_error("the engine is not running");
    return *current_platform;
}

void quit() {
    per_run<QuitRequest>().made = true;
}

Run::Run(Platform& platform) {
    if (current_platform != nullptr) throw std::logic_error("the engine is running already");
    clear_run_state();
    current_platform = &platform;
}

Run::~Run() {
    // The last notices to components may still use the platform and the per-run state, so both go
    // after the stage's objects.
    stage().clear();
    clear_run_state();
    current_platform = nullptr;
}

void Run::begin(const std::string& scene) {
    stage().load_later(scene);
    stage().end_frame();
}

void Run::frame(double seconds) {
    if (_ended || _background) return;
    Stage& objects = stage();
    detail::advance_clocks(seconds);
    java::deliver_messages();
    detail::deliver_responses();
    detail::deliver_pictures();
    input().dispatch();
    objects.start_pending();
    detail::step_physics();
    objects.update();
    routines().resume_due();
    detail::advance_tweens();
    // What was created since the first pass starts here, before its first late_update.
    objects.start_pending();
    objects.late_update();
    routines().resume_at_end_of_frame();
    if (objects.end_frame()) platform().painter().forget_backdrops();
    // Comes last, so that a quit asked for during the frame lets it finish.
    if (per_run<QuitRequest>().made) end();
}

void Run::to_background() {
    if (_ended || std::exchange(_background, true)) return;
    input().cancel_press();
    stage().notify_pause(true);
    stage().notify_focus(false);
    // Saved after the notices, so that what their handlers write is included.
    preferences().save();
    platform().speakers().suspend(true);
}

void Run::to_foreground() {
    if (_ended || !std::exchange(_background, false)) return;
    platform().speakers().suspend(false);
    stage().notify_focus(true);
    stage().notify_pause(false);
}

void Run::end() {
    if (std::exchange(_ended, true)) return;
    stage().notify_quit();
    preferences().save();
}

}  // namespace engine
