#pragma once

#include "engine/core/object.h"

namespace engine {

/// Looks at the world from its object's place. A scene without an active one is seen from the origin, whole.
class Camera : public Component {
public:
    float orthographic_size = world_size.y / 2;  ///< Half the height that it sees.
    Rect viewport{{0, 0}, {1, 1}};               ///< Fractions of the screen, from the bottom left.
    Color background = black;
    // Kept for the camera fitters; the world is flat and drawn at the screen's own resolution.
    float field_of_view = 60;
    Vec2 reference_resolution = canvas_size;

private:
    void shown() override;
};

/// While its object is active, the world (and not the canvas) is multiplied by its colour.
class ColorFilter : public Component {
public:
    explicit ColorFilter(Color initial = white) : Component(Role::colour_filter), color(initial) {}
    Color color;
};

Ref<Camera> main_camera();

/// To pixels from the screen's top left. The canvas does not follow the camera.
Transform world_to_screen();
Transform canvas_to_screen();

}  // namespace engine
