#pragma once

#include <vector>

#include "engine/draw/graphic.h"

namespace engine {

/// Small sprites thrown from the object, on game time. Lengths are canvas units wherever the object is.
class Particles : public Graphic {
public:
    struct Range {
        float least = 0;
        float most = 0;
    };
    struct Recipe {
        Sprite sprite;
        std::vector<Color> colors{white};
        int burst = 0;         ///< Thrown at once by `play`.
        float per_second = 0;  ///< Thrown from `play` until `stop`.
        bool play_when_shown = false;
        Vec2 area{};  ///< The box in which they are born.
        Range seconds{1, 1};
        Range speed{};
        Range direction{0, 360};  ///< Degrees, anticlockwise from the right.
        Range scale{1, 1};
        Range spin{};  ///< Degrees a second.
        Vec2 gravity{};
    };

    explicit Particles(Recipe recipe) : _recipe(std::move(recipe)) {}

    void play();
    /// Those in the air live on.
    void stop() { _emitting = false; }

    void draw(Painter& painter, const View& view) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float seconds_left = 0, scale = 1, angle = 0, spin = 0;
    };

    void shown() override;
    void hidden() override;
    void update() override;
    void emit();

    Recipe _recipe;
    std::vector<Particle> _particles;
    bool _emitting = false;
    float _owed = 0;
};

}  // namespace engine
