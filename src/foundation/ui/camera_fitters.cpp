/*
 * Works out how a camera should frame a screen of other proportions than the design's, and writes
 * the result to the Camera on the same object. That camera must already be there when created()
 * runs, and later changes of the screen size are not followed.
 */
#include "foundation/ui/camera_fitters.h"

#include "engine/services/device.h"

namespace foundation {
namespace {

using engine::Camera;
using engine::screen_size;
using engine::Vec2;

constexpr Vec2 design{640, 1136};

/// Halves go to the even digit.
float two_decimals(double value) {
    return static_cast<float>(std::nearbyint(value * 100) / 100);
}

}  // namespace

engine::Rect letterbox(Vec2 screen) {
    const double wanted = static_cast<double>(design.y) / design.x;
    const double actual = static_cast<double>(screen.y) / screen.x;
    const double share = std::min(wanted, actual) / std::max(wanted, actual);
    // On 1080 x 2160 the share is 1.775 / 2 = 0.8875, rounded to 0.89, and the margin 0.05625
    // becomes 0.06, so the picture runs from 0.06 to 0.95 of the height.
    const float margin = two_decimals((1 - share) / 2);
    const float end = margin + two_decimals(share);
    return wanted > actual ? engine::Rect{{margin, 0}, {end, 1}} : engine::Rect{{0, margin}, {1, end}};
}

float tallness(Vec2 screen) {
    // A 1080 x 2160 screen gives 2160 / 16 * (9 / 1080) = 1.125. A wide one stays at 1, so its
    // view is not made smaller.
    return std::max(screen.y / engine::world_size.y * (engine::world_size.x / screen.x), 1.0F);
}

Vec2 reference_resolution(int width, int height) {
    const auto fitting = [](int length, int other_length, int other_units) {
        // Whole pixels, and at least 1 so that a tiny screen does not lead to a division by zero.
        // On 1080 x 2160 this is 120, and 2160 / 120 * 32 gives a height of 576.
        const int pixels_per_unit = std::max(1, other_length / other_units);
        return std::trunc(static_cast<float>(length) / static_cast<float>(pixels_per_unit) *
                          engine::canvas_units_per_world_unit);
    };
    const float tall = fitting(height, width, 9);
    return tall < engine::canvas_size.y ? Vec2{fitting(width, height, 16), engine::canvas_size.y}
                                        : Vec2{engine::canvas_size.x, tall};
}

void CameraAspectComponents::created() {
    object().get<Camera>()->viewport = letterbox(screen_size());
    remove();
}

void CameraAspectComponents2::created() {
    Camera& camera = *object().get<Camera>();
    const Vec2 screen = screen_size();
    camera.orthographic_size = DefaultOrthographicSize;
    if (screen.x * engine::world_size.y >= screen.y * engine::world_size.x) return;
    camera.background = engine::black.with_alpha(0.1F);
    camera.orthographic_size = screen.y / screen.x * design.x / 2;
}

void CameraBase2D::created() {
    object().get<Camera>()->orthographic_size *= tallness(screen_size());
}

void CameraBase3D::created() {
    float& view = object().get<Camera>()->field_of_view;
    // The visible height grows with the tangent of half the angle, not with the angle itself: at a
    // tallness of 1.125, 60 degrees becomes about 66, not 67.5.
    view = 2 * engine::degrees(std::atan(tallness(screen_size()) * std::tan(engine::radians(view / 2))));
}

void PixelCamera_Ratio::created() {
    object().get<Camera>()->reference_resolution =
        reference_resolution(static_cast<int>(screen_size().x), static_cast<int>(screen_size().y));
}

}  // namespace foundation
