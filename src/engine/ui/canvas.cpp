/*
 * Shapers that adjust a layer's view and pointer handling: a canvas sets its own way to the
 * screen, while groups and clips combine theirs with what the layer already holds.
 */
#include "engine/ui/canvas.h"

#include "engine/draw/camera.h"
#include "engine/draw/layers.h"

namespace engine {

Canvas::Canvas(int order) {
    object().scale = Vec2{1, 1} / canvas_units_per_world_unit;
    object().size = canvas_size;
    object().order = order;
}

void Canvas::shape(Layer& layer) const {
    layer.view.on_canvas = true;
    // Replaces the transform instead of adding to it, which leaves the camera out.
    layer.view.to_screen = canvas_to_screen() * object().world_transform();
}

Object& add_canvas(Object& parent, std::string name, int order) {
    return parent.add_child(std::move(name)).add<Canvas>(order).object();
}

void Group::shape(Layer& layer) const {
    layer.view.tint = layer.view.tint * tint * white.with_alpha(alpha);
    // An inner group cannot let the pointer in again once an outer one has shut it out.
    layer.takes_pointer = layer.takes_pointer && takes_pointer;
}

// The bounds are those of the box on screen, and intersecting means that nested clips can only
// narrow the area.
void Clip::shape(Layer& layer) const {
    layer.view.clip =
        layer.view.clip.intersection(layer.view.to_screen.bounds(Rect::around({}, object().size)));
}

}  // namespace engine
