#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/graphic.h"

namespace engine {

/// What a file under `Animator/` describes: the frames to play for each value of one parameter.
struct AnimatorController {
    struct Frame {
        Sprite sprite;
        float seconds = 0;
        Vec2 shift;
        Vec2 squash;
        float angle = 0;
    };
    struct State {
        std::vector<Frame> frames;
        float seconds = 0;
        bool loop = true;
        bool smooth = false;
        bool flip = false;
    };

    std::string path;
    std::string parameter;
    int start = 0;
    std::map<int, State> states;
};

/// By its file's path and its name: "Animator/Kyaku/13". A missing one is a fault.
std::shared_ptr<const AnimatorController> animator_controller(std::string_view path);

/// Plays a controller on game time, through the `SpriteRenderer` of its object, which it adds if there is
/// none.
class Animator : public Component {
public:
    explicit Animator(std::string_view controller_path = "");

    /// Begins at the controller's starting state.
    void set_controller(std::string_view path);

    /// A value that the controller has no state for is a fault. The value that is playing goes on playing.
    void set_integer(std::string_view parameter, int value);
    void set_bool(std::string_view parameter, bool value) { set_integer(parameter, value ? 1 : 0); }
    int value() const { return _value; }

    SpriteRenderer& renderer() const { return *_renderer; }

private:
    void update() override;
    void play(int value);
    void show_frame() const;

    Ref<SpriteRenderer> _renderer;
    std::shared_ptr<const AnimatorController> _controller;
    const AnimatorController::State* _state = nullptr;
    int _value = 0;
    float _time = 0;
};

}  // namespace engine
