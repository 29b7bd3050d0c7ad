/*
 * Reads animation controllers from JSON and plays them by setting the sprite and pose of a
 * SpriteRenderer. A path leads to a family in a file, whose patterns are filled in to build an
 * immutable controller, cached and shared between animators. Setting the controller or its
 * parameter picks a state and shows its first frame at once; each update then advances the time
 * and shows the frame that is due.
 */
#include "engine/draw/animator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/services/files.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

using nlohmann::json;
using Controller = std::shared_ptr<const AnimatorController>;

// Parsed files are kept beside the finished controllers, since one file can describe many of them.
struct Controllers {
    std::map<std::string, json> files;
    std::map<std::string, Controller, std::less<>> loaded;
};

// Puts the entry in place of each {} in the pattern: a string goes in without quotes, a number as
// its digits, so "run_{}" with 13 gives "run_13".
std::string filled(std::string pattern, const json& entry) {
    const std::string text = entry.is_string() ? entry.get<std::string>() : entry.dump();
    for (size_t at = pattern.find("{}"); at != std::string::npos; at = pattern.find("{}")) {
        pattern.replace(at, 2, text);
    }
    return pattern;
}

AnimatorController::State read_state(const json& source, const std::string& atlas, const json& entry) {
    AnimatorController::State state{
        {}, 0, source.value("loop", true), source.value("smooth", false), source.value("flip", false)};
    for (const json& frame : source.at("frames")) {
        state.frames.push_back({sprite(atlas, filled(frame.at("sprite"), entry)),
                                frame.at("time"),
                                {frame.value("x", 0.0F), frame.value("y", 0.0F)},
                                {frame.value("scale_x", 1.0F), frame.value("scale_y", 1.0F)},
                                frame.value("angle", 0.0F)});
        state.seconds += state.frames.back().seconds;
    }
    // This also refuses a state without frames, whose sum is 0. Playback relies on it: show_frame
    // reads a first frame, and update divides by the total when looping.
    if (state.seconds <= 0) throw std::runtime_error("an animation state of " + atlas + " takes no time");
    return state;
}

Controller read_controller(std::string_view path) {
    // "Animator/Kyaku/13" is looked up in "Animator/Kyaku.json" under the name "13".
    const size_t slash = path.rfind('/');
    const std::string file = std::string(path.substr(0, slash)) + ".json";
    json& families = per_run<Controllers>().files[file];
    // A file that cannot be read is kept as an empty list, so it is not read again and simply
    // matches nothing.
    if (families.is_null()) families = json::parse(read_resource(file).value_or("[]"));
    for (const json& family : families) {
        for (const json& entry : family.value("for", json::array({""}))) {
            // The first family and entry whose filled name matches wins.
            if (filled(family.at("name"), entry) != path.substr(slash + 1)) continue;
            AnimatorController controller{
                std::string(path), family.at("parameter"), family.value("start", 0), {}};
            for (const auto& [value, state] : family.at("states").items()) {
                controller.states[std::stoi(value)] =
                    read_state(state, filled(family.at("atlas"), entry), entry);
            }
            return std::make_shared<AnimatorController>(std::move(controller));
        }
    }
    return nullptr;
}

}  // namespace

Controller animator_controller(std::string_view path) {
    auto& loaded = per_run<Controllers>().loaded;
    auto found = loaded.find(path);
    // A null result is cached too, so a missing controller is searched for once but reported at
    // each request.
    if (found == loaded.end()) found = loaded.emplace(path, read_controller(path)).first;
    if (!found->second) fault(fmt::format("missing animator {}", path));
    return found->second;
}

Animator::Animator(std::string_view controller_path) : _renderer(object().get<SpriteRenderer>()) {
    if (!_renderer) _renderer = object().add<SpriteRenderer>();
    if (!controller_path.empty()) set_controller(controller_path);
}

void Animator::set_controller(std::string_view path) {
    _controller = animator_controller(path);
    // The state points into the old controller, which may be gone by now. If the new one lacks its
    // starting state, this stays null and update does nothing.
    _state = nullptr;
    if (_controller) play(_controller->start);
}

void Animator::set_integer(std::string_view parameter, int value) {
    if (!_controller) return;
    if (parameter != _controller->parameter) {
        fault(fmt::format("{} has no parameter {}", _controller->path, parameter));
    } else if (value != _value) {
        play(value);
    }
}

// Needs a controller. The state is held by plain pointer, which stays valid as long as _controller
// keeps its map alive.
void Animator::play(int value) {
    const auto found = _controller->states.find(value);
    if (found == _controller->states.end()) {
        fault(fmt::format("missing animation state {} of {}", value, _controller->path));
        return;
    }
    _value = value;
    _state = &found->second;
    _time = 0;
    show_frame();
}

void Animator::update() {
    if (_state == nullptr) return;
    _time += delta_time();
    // With a total of 1 second, a time of 1.1 wraps to 0.1 in a loop; otherwise it stops at 1 and
    // the last frame stays.
    _time = _state->loop ? std::fmod(_time, _state->seconds) : std::min(_time, _state->seconds);
    show_frame();
}

void Animator::show_frame() const {
    const auto& frames = _state->frames;
    size_t index = 0;
    float into_frame = _time;
    // With frames of 0.1 and 0.2 seconds, a time of 0.25 gives the second frame, 0.15 into it. The
    // last frame takes whatever time remains.
    while (index + 1 < frames.size() && into_frame >= frames[index].seconds)
        into_frame -= frames[index++].seconds;

    const auto& frame = frames[index];
    // The last frame blends towards the first in a loop, and towards itself otherwise, so that it
    // holds still.
    const auto& next = index + 1 < frames.size() ? frames[index + 1] : _state->loop ? frames.front() : frame;
    const float t = _state->smooth && frame.seconds > 0 ? into_frame / frame.seconds : 0;
    _renderer->sprite = frame.sprite;
    // The flip stands outside the frame's own transform, so it mirrors the shift and angle along
    // with the picture.
    _renderer->pose = Transform::of({}, {_state->flip ? -1.0F : 1.0F, 1}) *
                      Transform::of(mix(frame.shift, next.shift, t), mix(frame.squash, next.squash, t),
                                    mix(frame.angle, next.angle, t));
}

}  // namespace engine
