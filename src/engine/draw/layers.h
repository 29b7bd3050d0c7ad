#pragma once

#include <vector>

#include "engine/draw/graphic.h"

namespace engine {

/// An active object with components, and how it lies on the screen.
struct Layer {
    Object* object = nullptr;
    View view;
    int order = 0;
    bool takes_pointer = true;
};

/// Back to front: the world, then the canvases. Drawing, the pointer and the driver all go by this one list.
/// `as_drawn` sinks the button that is being pressed.
std::vector<Layer> layers(bool as_drawn = false);
/// Those of the object and of all that is shown below it, as they will lie once it is shown: whether it is
/// shown itself, and how transparent, is left out, and so is all that lies above it but the stage.
std::vector<Layer> layers_when_shown(Object& root);

/// Draws one of the layer's graphics within the layer's clip, unless nothing of it would be seen.
void draw_graphic(Painter& painter, const Layer& layer, const Graphic& graphic);
void draw_frame(Painter& painter);

}  // namespace engine
