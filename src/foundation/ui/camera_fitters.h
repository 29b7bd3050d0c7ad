#pragma once

#include "engine/draw/camera.h"

// Each fitter adapts the camera on its object, once, to a screen that is not of the design's 9:16.

namespace foundation {

/// The part of a screen, in fractions, that has the proportions of 640 x 1136.
engine::Rect letterbox(engine::Vec2 screen);
/// How much more than the design a screen shows from top to bottom, when it is to show the design's width.
float tallness(engine::Vec2 screen);
/// The reference resolution, at 32 pixels to a unit, that holds all of the 9 x 16 world.
engine::Vec2 reference_resolution(int width, int height);

/// Leaves bars beside or above the picture.
class CameraAspectComponents : public engine::Component {
    void created() override;
};

/// On a narrow screen, sees 640 units across.
class CameraAspectComponents2 : public engine::Component {
public:
    float DefaultOrthographicSize = 5;

private:
    void created() override;
};

/// Widens the view on a narrow screen.
class CameraBase2D : public engine::Component {
    void created() override;
};

/// The same for a camera with a field of view.
class CameraBase3D : public engine::Component {
    void created() override;
};

/// Sets the camera's reference resolution.
class PixelCamera_Ratio : public engine::Component {
    void created() override;
};

/// Moves its object to the world's origin.
class Main_Vector_Zero : public engine::Component {
    void created() override { object().set_world_position({}); }
};

}  // namespace foundation
