/*
 * Estimates the drawing load by counting quadrangles over all layers, and logs it with the frame
 * count when a second had fewer frames than minFps. The count is made only then, so fast seconds
 * cost next to nothing.
 */
#include "foundation/debug/polygon_counter.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/draw/layers.h"
#include "engine/draw/text.h"
#include "engine/time/clock.h"

namespace foundation {
namespace {

/// All that is drawn is made of quadrangles: one to a letter, a stroke or a slice of a picture.
int quads_of(const engine::Component& component) {
    if (const auto* text = dynamic_cast<const engine::Text*>(&component)) return text->letter_count();
    // Four points make three strokes. The size is cast before the subtraction because an unsigned
    // 0 - 1 would wrap round; max then turns -1 into 0.
    if (const auto* line = dynamic_cast<const engine::Line*>(&component))
        return std::max(0, static_cast<int>(line->points.size()) - 1);
    if (const auto* picture = dynamic_cast<const engine::SpriteGraphic*>(&component)) {
        if (!picture->sprite) return 0;
        return picture->sprite->sliced() ? 9 : 1;
    }
    return dynamic_cast<const engine::Graphic*>(&component) != nullptr ? 1 : 0;
}

}  // namespace

void PolygonCounter::start() {
    nextTime = engine::game_time() + 1;
}

void PolygonCounter::update() {
    ++frameCount;
    if (engine::game_time() + engine::detail::clock_tolerance < nextTime) return;
    if (frameCount < minFps) {
        int quads = 0;
        for (const engine::Layer& layer : engine::layers()) {
            for (const auto& component : layer.object->components()) quads += quads_of(*component);
        }
        // A quadrangle has four vertices and two triangles, so 100 of them are logged as 400 and
        // 200.
        engine::log::info(fmt::format("Vertices(verts) : {} , Polygons(Tris) : {} , FPS : {} ", quads * 4,
                                      quads * 2, frameCount));
    }
    frameCount = 0;
    // Adding to the old mark, not to the current time, keeps late frames from shifting the later
    // marks.
    nextTime += 1;
}

}  // namespace foundation
