#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

struct Layer;

/// A component that changes how its object and all under it are drawn and touched.
class LayerShaper : public Component {
public:
    LayerShaper() : Component(Role::layer_shaper) {}
    virtual void shape(Layer& layer) const = 0;
};

/// The root of a user interface: 288 x 512 units, over the world, and untouched by camera and colour filter.
class Canvas : public LayerShaper {
public:
    explicit Canvas(int order = 0);
    void shape(Layer& layer) const override;
};

/// A child of `parent` (which is not itself on a canvas) that is a canvas.
Object& add_canvas(Object& parent, std::string name, int order = 0);

/// Fades and tints everything under it as one, and can let the pointer through all of it.
class Group : public LayerShaper {
public:
    float alpha = 1;
    Color tint;
    bool takes_pointer = true;

    void shape(Layer& layer) const override;
};

/// Nothing under it is seen or touched outside its object's box.
class Clip : public LayerShaper {
public:
    void shape(Layer& layer) const override;
};

}  // namespace engine
