/*
 * Turns sprites, boxes, gradients and lines into painter calls. Each draw takes a View, whose
 * transform leads from the object's space to screen pixels, and multiplies its colour by the
 * view's tint. Boxes that may be turned or mirrored go through View::place, while nine-slice
 * sprites, gradients and strokes are cut into upright pieces here. A sprite's magnification is
 * worked out from the same placement or corner zoom as its drawing, so a change to one must be
 * made in the other.
 */
#include "engine/draw/graphic.h"

namespace engine {
namespace {

/// Screen pixels to a unit of a nine-slice sprite's corners, in a box of `size` units that covers `screen`.
Vec2 corner_zoom(const SpriteData& sprite, const Rect& screen, Vec2 size) {
    // A box 30 units wide with borders of 20 and 20 gives 30 / 40 = 0.75. If it covers 60 pixels,
    // the zoom is 2 * 0.75 = 1.5, and the two corners of 30 pixels just meet.
    const auto [left, top, right, bottom] = sprite.border;
    // In a box too small for its corners, the corners shrink.
    const float squeeze = std::min({1.0F, size.x / (left + right), size.y / (top + bottom)});
    return Vec2{screen.size().x / size.x, screen.size().y / size.y} * squeeze;
}

float magnification_of(const SpriteData& sprite, Vec2 drawn) {
    return std::max(drawn.x / static_cast<float>(sprite.pixels.width),
                    drawn.y / static_cast<float>(sprite.pixels.height));
}

void draw_sliced(Painter& painter, const SpriteData& sprite, const Rect& screen, Vec2 size, Color color) {
    const auto [left, top, right, bottom] = sprite.border;
    const Vec2 zoom = corner_zoom(sprite, screen, size);
    // Four edges bound three columns. Neighbours share an edge and so round it alike.
    const std::array xs{screen.min.x, screen.min.x + left * zoom.x, screen.max.x - right * zoom.x,
                        screen.max.x};
    const std::array ys{screen.min.y, screen.min.y + top * zoom.y, screen.max.y - bottom * zoom.y,
                        screen.max.y};

    const auto [x, y, width, height] = sprite.pixels;
    // Borders are in units but the part is in baked pixels: 100 pixels for a native width of 50
    // make 2 to a unit, so a border of 12 takes 24 pixels. The ratio of the widths serves for both
    // axes.
    const float baked = static_cast<float>(width) / sprite.native_size().x;
    const auto pixels = [baked](float units) { return static_cast<int>(std::lround(units * baked)); };
    const std::array us{x, x + pixels(left), x + width - pixels(right), x + width};
    const std::array vs{y, y + pixels(top), y + height - pixels(bottom), y + height};

    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Whole pixels, or seams would show between the pieces.
            const Rect piece{{std::round(xs[column]), std::round(ys[row])},
                             {std::round(xs[column + 1]), std::round(ys[row + 1])}};
            const PixelRect part{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            // A squeezed box leaves no room for its middle, and a border of zero has no pixels to
            // show; such pieces are passed over.
            if (!piece.empty() && part.width > 0 && part.height > 0) {
                painter.picture(sprite.picture, part, {piece}, color);
            }
        }
    }
}

/// A stack of short upright pieces with soft edges, because a thin turned rectangle comes out ragged.
void draw_stroke(Painter& painter, const Rect& clip, Vec2 from, Vec2 to, float thickness, Color color) {
    constexpr int piece = 2;
    // Worked out for a steep stroke; a flat one has its axes swapped on the way in and out.
    const bool steep = std::abs(to.y - from.y) >= std::abs(to.x - from.x);
    // Swapping twice gives the point back, so the same function leads in and out.
    const auto turned = [steep](Vec2 point) { return steep ? point : Vec2{point.y, point.x}; };
    from = turned(from);
    to = turned(to);
    // As y is the longer axis here, equal y means that both ends coincide; the slope would divide
    // by zero.
    if (from.y == to.y) return;
    const float slope = (to.x - from.x) / (to.y - from.y);
    // Half the stroke's extent along a row, which grows with the slope: thickness 4 at slope 0.75
    // gives 4 * 1.25 / 2 = 2.5.
    const float half = thickness * std::hypot(1.0F, slope) / 2;
    // Only the long axis is cut to the clip, which spares the loop the rows out of sight. Across
    // the stroke, the painter's own clip does it.
    const auto first = std::lround(std::max(std::min(from.y, to.y), turned(clip.min).y));
    const auto last = std::lround(std::min(std::max(from.y, to.y), turned(clip.max).y));
    for (auto row = first; row < last; row += piece) {
        const auto top = static_cast<float>(row);
        const auto bottom = static_cast<float>(std::min(row + piece, last));
        const float middle = from.x + ((top + bottom) / 2 - from.y) * slope;
        for (auto column = std::lround(std::floor(middle - half)); static_cast<float>(column) < middle + half;
             ++column) {
            const auto x = static_cast<float>(column);
            // The share of the column that the stroke covers becomes its alpha. With middle 10 and
            // half 1.25 the stroke runs from 8.75 to 11.25: columns 8 and 11 get 0.25, columns 9
            // and 10 get 1.
            const float covered = std::min(x + 1, middle + half) - std::max(x, middle - half);
            painter.fill({{turned({x, top}), turned({x + 1, bottom})}}, color.with_alpha(color.a * covered));
        }
    }
}

}  // namespace

Placement View::place(const Rect& box) const {
    // The screen's y points down, so what is not mirrored has a negative determinant.
    const bool mirrored = to_screen.determinant() > 0;
    // The flip is taken out before the angle is measured. Axes (-2, 0) and (0, -2) give across =
    // (2, 0), which is upright and mirrored, not turned by half a circle.
    const Vec2 across = mirrored ? -to_screen.x_axis : to_screen.x_axis;
    const Vec2 down = to_screen.y_axis;
    const Rect where =
        Rect::around(to_screen(box.centre()), box.size() * Vec2{across.length(), down.length()});
    // Most is upright, and needs no angle worked out.
    if (across.y == 0 && across.x > 0) return {where, 0, mirrored};
    // The rectangle keeps its unturned size about the same centre; the turn is told by the angle
    // alone.
    return {where, degrees(std::atan2(across.y, across.x)), mirrored};
}

// A box centred on the object's origin. Fill and Gradient paint it; Line goes by its points
// instead.
Rect Graphic::bounds(const View& /*view*/) const {
    return Rect::around({}, object().size);
}

Transform SpriteRenderer::sprite_to_object(const View& view) const {
    // The pose is applied first, while still in canvas units, then the flip and the scale to world
    // units. So flip_x mirrors the whole posed figure, its offset included.
    const float unit = view.on_canvas ? 1 : 1 / canvas_units_per_world_unit;
    return Transform::of({}, {flip_x ? -unit : unit, unit}) * pose;
}

View SpriteRenderer::posed(const View& view) const {
    View result = view;
    result.to_screen = view.to_screen * sprite_to_object(view);
    return result;
}

void SpriteRenderer::draw(Painter& painter, const View& view) const {
    if (!sprite) return;
    painter.picture(sprite->picture, sprite->pixels, posed(view).place(sprite->box), color * view.tint);
}

Rect SpriteRenderer::bounds(const View& view) const {
    return sprite ? sprite_to_object(view).bounds(sprite->box) : Rect{};
}

// Taken from the unturned rectangle, so that turning a sprite does not make it count as enlarged.
float SpriteRenderer::magnification(const View& view) const {
    return sprite ? magnification_of(*sprite, posed(view).place(sprite->box).rect.size()) : 0;
}

void Image::set_native_size() const {
    if (sprite) object().size = sprite->native_size();
}

Rect Image::bounds(const View& /*view*/) const {
    if (!sprite) return {};
    const Vec2 native = sprite->native_size();
    // Only a size of zero on both axes means the native size.
    const Vec2 box = object().size == Vec2{} ? native : object().size;
    // A native 100 by 50 in a box of 200 by 200 is scaled by min(2, 4) = 2, to 200 by 100,
    // centred.
    return Rect::around({}, sprite->sliced() ? box : native * std::min(box.x / native.x, box.y / native.y));
}

float Image::magnification(const View& view) const {
    const Rect box = bounds(view);
    // Bounds are empty without a sprite too, so this also guards the uses of the sprite below.
    if (box.empty()) return 0;
    if (!sprite->sliced()) return magnification_of(*sprite, view.place(box).rect.size());
    const Vec2 zoom = corner_zoom(*sprite, view.to_screen.bounds(box), box.size());
    const Vec2 native = sprite->native_size();
    return magnification_of(*sprite, {zoom.x * native.x, zoom.y * native.y});
}

void Image::draw(Painter& painter, const View& view) const {
    const Rect box = bounds(view);
    if (box.empty()) return;
    if (sprite->sliced()) {
        // The sliced pieces fill the upright screen bounds of the box; a turn or flip reaches the
        // painter only in the other branch.
        draw_sliced(painter, *sprite, view.to_screen.bounds(box), box.size(), color * view.tint);
    } else {
        painter.picture(sprite->picture, sprite->pixels, view.place(box), color * view.tint);
    }
}

void Fill::draw(Painter& painter, const View& view) const {
    painter.fill(view.place(bounds(view)), color * view.tint);
}

void Gradient::draw(Painter& painter, const View& view) const {
    constexpr int band = 4;
    const Rect whole = view.to_screen.bounds(bounds(view));
    // Only the bands in sight are painted, but heights are measured on the whole box, so clipping
    // does not shift the colours.
    const Rect seen = whole.intersection(view.clip);
    const int last = static_cast<int>(std::lround(seen.max.y));
    for (int y = static_cast<int>(std::lround(seen.min.y)); y < last; y += band) {
        const Rect strip{{seen.min.x, static_cast<float>(y)},
                         {seen.max.x, static_cast<float>(std::min(y + band, last))}};
        // Each band has the colour of its centre. In a box from y 100 to 300, the band from 100 to
        // 104 has height (300 - 102) / 200 = 0.99.
        const float height = (whole.max.y - strip.centre().y) / whole.size().y;
        painter.fill({strip}, at(height) * color * view.tint);
    }
}

Color Gradient::blend(Color top, Color bottom, float boundary, float height) {
    height = std::clamp(height, 0.0F, 1.0F);
    // A smooth curve through (0, 0), (boundary, 1/2) and (1, 1).
    const float up = height * (1 - boundary);
    // With boundary 0.25 at height 0.25, both products are 0.1875 and the mix is even. Boundary
    // 0.5 makes the blend linear.
    return mix(bottom, top, up / (up + (1 - height) * boundary));
}

void Line::draw(Painter& painter, const View& view) const {
    // At 100 pixels to a unit, a width of 0.03 gives 3 pixels; at 20 it would give 0.6 and is held
    // at 1.
    const float thickness = std::max(1.0F, width * view.to_screen.x_axis.length());
    for (size_t i = 1; i < points.size(); ++i) {
        draw_stroke(painter, view.clip, view.to_screen(points[i - 1]), view.to_screen(points[i]), thickness,
                    color * view.tint);
    }
}

}  // namespace engine
