/*
 * Chooses the camera that the world is seen through and builds the transforms from world and
 * canvas to screen pixels. Cameras enter a shared list when shown, and the newest with an active
 * object is used.
 */
#include "engine/draw/camera.h"

#include "engine/core/per_run.h"
#include "engine/services/device.h"

namespace engine {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> newest_first;
};

}  // namespace

void Camera::shown() {
    auto& cameras = per_run<Cameras>().newest_first;
    // Drops cameras that are gone and this one's earlier place, so that none is listed twice.
    std::erase_if(cameras, [this](const auto& camera) { return !camera || camera.get() == this; });
    cameras.emplace(cameras.begin(), this);
}

Ref<Camera> main_camera() {
    for (const auto& camera : per_run<Cameras>().newest_first) {
        if (camera && camera->object().active()) return camera;
    }
    return {};
}

Transform canvas_to_screen() {
    const Vec2 screen = screen_size();
    // The origin lands mid-screen, and y is negated because pixels count downwards.
    return Transform::of(screen / 2, {screen.x / world_size.x, -screen.y / world_size.y});
}

Transform world_to_screen() {
    const auto camera = main_camera();
    if (!camera) return canvas_to_screen();
    const Vec2 screen = screen_size();
    const Vec2 middle = camera->viewport.centre();
    // Pixels per world unit, the same both ways: a full viewport 1080 pixels high with a size of 5
    // gives 108.
    const float zoom = screen.y * camera->viewport.size().y / (2 * camera->orthographic_size);
    return Transform::of({screen.x * middle.x, screen.y * (1 - middle.y)}, {zoom, -zoom}) *
           Transform::of(-camera->object().world_position());
}

}  // namespace engine
