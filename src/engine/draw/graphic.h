#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"

namespace engine {

/// How an object lies on the screen, given all that is above it in the tree.
struct View {
    Transform to_screen;  ///< From the object's own space to pixels from the top left.
    Rect clip;
    Color tint;
    bool on_canvas = false;

    /// A box of the object's space as the painter wants it.
    Placement place(const Rect& box) const;
};

/// Something that is drawn.
class Graphic : public Component {
public:
    Graphic() : Component(Role::graphic) {}
    Color color;

    virtual void draw(Painter& painter, const View& view) const = 0;
    /// In the object's own space.
    virtual Rect bounds(const View& view) const;
};

class SpriteGraphic : public Graphic {
public:
    explicit SpriteGraphic(Sprite initial = nullptr) : sprite(std::move(initial)) {}
    explicit SpriteGraphic(std::string_view path) : sprite(engine::sprite(path)) {}

    /// Screen pixels to a baked pixel, along the axis that is enlarged more; a nine-slice sprite's by its
    /// corners, since its middle is meant to stretch. Nothing when there is nothing to draw.
    virtual float magnification(const View& view) const = 0;

    Sprite sprite;
};

/// A sprite at its native size, standing with its pivot on the object: for the world, and for animated
/// figures.
class SpriteRenderer : public SpriteGraphic {
public:
    using SpriteGraphic::SpriteGraphic;

    bool flip_x = false;
    Transform pose;  ///< Set by an animator; in canvas units.

    void draw(Painter& painter, const View& view) const override;
    Rect bounds(const View& view) const override;
    float magnification(const View& view) const override;

private:
    Transform sprite_to_object(const View& view) const;
    View posed(const View& view) const;
};

/// A sprite in the object's box: a nine-slice one fills it, any other is fitted inside it and keeps its
/// proportions. An object without a size shows it at its native size.
class Image : public SpriteGraphic {
public:
    using SpriteGraphic::SpriteGraphic;

    void set_native_size() const;

    void draw(Painter& painter, const View& view) const override;
    Rect bounds(const View& view) const override;
    float magnification(const View& view) const override;
};

/// The object's box in plain colour.
class Fill : public Graphic {
public:
    explicit Fill(Color initial) { color = initial; }
    void draw(Painter& painter, const View& view) const override;
};

/// The object's box, blending from one colour at the top to another at the bottom.
class Gradient : public Graphic {
public:
    Color top;
    Color bottom;
    float boundary = 0.5;  ///< The height, from 0 to 1, at which the two are mixed evenly.

    /// The colour at a height, from 0 at the bottom to 1 at the top.
    Color at(float height) const { return blend(top, bottom, boundary, height); }
    static Color blend(Color top, Color bottom, float boundary, float height);
    void draw(Painter& painter, const View& view) const override;
};

/// Straight strokes through points of the object's space.
class Line : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 0.03F;

    void draw(Painter& painter, const View& view) const override;
};

}  // namespace engine
