/*
 * Flattens the object tree into a list of layers and paints a frame from it. On the way down, each
 * object starts from its parent's transform, clip, tint and order, and its shapers may then alter
 * them for itself and all below it. The frame relies on the list having the world before the
 * canvases, since colour filters gathered in the world are applied when the first canvas layer
 * comes up.
 */
#include "engine/draw/layers.h"

#include "engine/core/stage.h"
#include "engine/draw/camera.h"
#include "engine/services/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

constexpr Vec2 pressed_scale{0.95F, 0.95F};
constexpr Color pressed_tint{0.88F, 0.88F, 0.88F, 1};

void shape(const Object& object, Layer& layer) {
    for (const auto& component : object.components()) {
        if (component->role() == Component::Role::layer_shaper)
            static_cast<const LayerShaper&>(*component).shape(layer);
    }
}

/// `shown` tells whether a child of a layer that is gathered is too.
void gather(const Layer& parent, const Object* pressed, bool (Object::*shown)() const,
            std::vector<Layer>& list) {
    for (const auto& child : parent.object->children()) {
        // Skips everything below the child as well.
        if (!(*child.*shown)()) continue;
        Layer layer = parent;
        layer.object = child.get();
        layer.order = child->order.value_or(parent.order);
        layer.view.to_screen = parent.view.to_screen * child->local_transform();
        if (child.get() == pressed) {
            // Multiplied on the right, so it shrinks about its own origin; its children inherit
            // both the scale and the tint.
            layer.view.to_screen = layer.view.to_screen * Transform::of({}, pressed_scale);
            layer.view.tint = layer.view.tint * pressed_tint;
        }
        // Must come before the layer is listed and handed down, or neither would have the changes.
        shape(*child, layer);
        // An object without components is not listed, yet its children still inherit from its
        // layer.
        if (!child->components().empty()) list.push_back(layer);
        gather(layer, pressed, shown, list);
    }
}

}  // namespace

std::vector<Layer> layers(bool as_drawn) {
    std::vector<Layer> list;
    for (Object* root : {&stage().scene_root(), &stage().kept_root()}) {
        const Layer top{root, {world_to_screen(), {{}, screen_size()}, white}};
        gather(top, as_drawn ? input().sunken_object() : nullptr, &Object::active, list);
    }
    // False sorts before true, so a world layer of order 5 precedes a canvas layer of order 0.
    // Equal keys must keep their tree order, hence the stable sort.
    const auto key = [](const Layer& layer) { return std::pair(layer.view.on_canvas, layer.order); };
    // Mostly they stand in order already.
    if (!std::ranges::is_sorted(list, {}, key)) std::ranges::stable_sort(list, {}, key);
    return list;
}

std::vector<Layer> layers_when_shown(Object& root) {
    Layer top{&root, {world_to_screen() * root.world_transform(), {{}, screen_size()}, white}};
    top.order = root.order.value_or(0);
    shape(root, top);
    // Undoes any tint from the root's own shapers; those further down still count.
    top.view.tint = white;
    std::vector<Layer> list;
    if (!root.components().empty()) list.push_back(top);
    // The result stays in tree order, unsorted.
    gather(top, nullptr, &Object::active_self, list);
    return list;
}

void draw_graphic(Painter& painter, const Layer& layer, const Graphic& graphic) {
    if (graphic.color.a * layer.view.tint.a <= 0 || layer.view.clip.empty()) return;
    painter.clip(layer.view.clip);
    graphic.draw(painter, layer.view);
}

void draw_frame(Painter& painter) {
    const Rect screen{{}, screen_size()};
    const auto camera = main_camera();
    painter.clip(screen);
    painter.fill({screen}, camera ? camera->background.with_alpha(1) : black);

    Color filter = white;
    const auto finish_world = [&] {
        if (filter == white) return;
        // The last graphic may have left a narrower clip.
        painter.clip(screen);
        // Back to white, so that later canvas layers do not apply the same filter again.
        painter.filter(std::exchange(filter, white));
    };
    for (const Layer& layer : layers(true)) {
        if (layer.view.on_canvas) finish_world();
        for (const auto& component : layer.object->components()) {
            if (component->role() == Component::Role::graphic) {
                draw_graphic(painter, layer, static_cast<const Graphic&>(*component));
            } else if (component->role() == Component::Role::colour_filter) {
                // Several filters multiply into one pass.
                filter = filter * static_cast<const ColorFilter&>(*component).color;
            }
        }
    }
    // For frames in which no canvas layer came after the last filter.
    finish_world();
}

}  // namespace engine
