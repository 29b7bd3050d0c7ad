#include "engine/draw/draw_list.h"

#include "engine/draw/layers.h"

namespace engine {
namespace {

bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.x + b.width &&
           b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

uint32_t bytes_of(Color color) {
    return uint32_t{channel_byte(color.a)} << 24 | uint32_t{channel_byte(color.r)} << 16 |
           uint32_t{channel_byte(color.g)} << 8 | channel_byte(color.b);
}

PixelRect bounding(const PixelRect& a, const PixelRect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

/// With a pixel to spare for edges that are smoothed.
PixelRect around(Vec2 centre, float side) {
    const PixelRect pixels = by_edges(Rect::around(centre, {side, side}));
    return {pixels.x - 1, pixels.y - 1, pixels.width + 2, pixels.height + 2};
}

}  // namespace

std::optional<PixelRect> DrawList::changed_since(const DrawList& before) const {
    if (_looks.size() != before._looks.size()) return std::nullopt;
    PixelRect changed;
    for (size_t i = 0; i < _looks.size(); ++i) {
        const Look& now = _looks[i];
        const Look& then = before._looks[i];
        if (now == then) continue;
        // A new clip or filter changes what follows it, wherever that is.
        if (now.kind != then.kind || now.kind == Kind::clip || now.kind == Kind::filter) return std::nullopt;
        changed = bounding(changed, bounding(reach(now), reach(then)));
    }
    return changed;
}

PixelRect DrawList::reach(const Look& look) {
    if (look.kind == Kind::glyph)
        return around(look.exactly.rect.min, static_cast<float>(4 * look.glyph.pixels));
    if (upright(look.exactly.clockwise)) return look.pixels;
    return around(look.exactly.rect.centre(), look.exactly.rect.size().length());
}

void DrawList::record() {
    _steps.clear();
    _looks.clear();
    _clip = {};
    draw_frame(*this);
}

void DrawList::replay(Painter& painter) const {
    for (const Step& step : _steps) {
        switch (step.kind) {
            case Kind::clip: painter.clip(step.where.rect); break;
            case Kind::fill: painter.fill(step.where, step.color); break;
            case Kind::filter: painter.filter(step.color); break;
            case Kind::picture: painter.picture(*step.picture, step.part, step.where, step.color); break;
            case Kind::glyph: painter.glyph(step.glyph, step.where.rect.min, step.squash, step.color); break;
        }
    }
}

void DrawList::add(const Step& step, Look look) {
    look.kind = step.kind;
    look.color = bytes_of(step.color);
    _steps.push_back(step);
    _looks.push_back(look);
}

void DrawList::clip(const Rect& area) {
    _clip = area;
    add({.kind = Kind::clip, .where = {area}}, {.pixels = by_edges(area)});
}

// What lies wholly outside the clip is left out, as a painter would leave it, so that what moves off the
// screen changes nothing.

void DrawList::fill(const Placement& where, Color color) {
    const Step step{.kind = Kind::fill, .where = where, .color = color};
    if (!upright(where.clockwise)) return add(step, {.exactly = where});
    const PixelRect pixels = by_edges(where.rect.intersection(_clip));
    if (pixels.width > 0 && pixels.height > 0) add(step, {.pixels = pixels});
}

void DrawList::filter(Color color) {
    add({.kind = Kind::filter, .color = color}, {});
}

void DrawList::picture(const Picture& picture, const PixelRect& part, const Placement& where, Color color) {
    const Step step{.kind = Kind::picture, .where = where, .color = color, .part = part, .picture = &picture};
    Look look{.part = part, .picture = picture.id};
    if (upright(where.clockwise)) {
        look.pixels = by_size(where.rect);
        look.exactly.mirrored = where.mirrored;
        if (!overlap(look.pixels, by_edges(_clip))) return;
    } else if (reach_of(where).intersection(_clip).empty()) {
        return;
    } else {
        look.exactly = where;
    }
    add(step, look);
}

void DrawList::glyph(const Glyph& glyph, Vec2 pen, Vec2 squash, Color color) {
    // No glyph reaches further from its pen than four times the font's size.
    const auto reach = static_cast<float>(4 * glyph.pixels);
    if (Rect::around(pen, {reach, reach}).intersection(_clip).empty()) return;
    add({.kind = Kind::glyph, .where = {{pen, pen}}, .color = color, .glyph = glyph, .squash = squash},
        {.exactly = {{pen, pen}}, .glyph = glyph, .squash = squash});
}

}  // namespace engine
