#include "engine/draw/draw_list.h"

#include <algorithm>
#include <limits>

#include "engine/draw/layers.h"

namespace engine {
namespace {

bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.x + b.width &&
           b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

uint32_t argb_of(Color color) {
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

bool empty(const PixelRect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

int64_t area_of(const PixelRect& rect) {
    return int64_t{rect.width} * rect.height;
}

bool inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

PixelRect common(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::max(0, std::min(a.x + a.width, b.x + b.width) - x),
            std::max(0, std::min(a.y + a.height, b.y + b.height) - y)};
}

/// When the two are one rectangle between them, as bands of a gradient are.
std::optional<PixelRect> joined(const PixelRect& a, const PixelRect& b) {
    const bool same_columns = a.x == b.x && a.width == b.width;
    const bool same_rows = a.y == b.y && a.height == b.height;
    if (same_columns && a.y <= b.y + b.height && b.y <= a.y + a.height) return bounding(a, b);
    if (same_rows && a.x <= b.x + b.width && b.x <= a.x + a.width) return bounding(a, b);
    return std::nullopt;
}

/// What is left of `area` beside the covers, as far as that is a rectangle.
PixelRect uncovered(PixelRect area, const std::vector<PixelRect>& covers) {
    for (bool cut = true; cut && !empty(area);) {
        cut = false;
        for (const PixelRect& cover : covers) {
            if (empty(common(area, cover))) continue;
            if (inside(area, cover)) return {area.x, area.y, 0, 0};
            const int right = area.x + area.width;
            const int bottom = area.y + area.height;
            const int cover_right = cover.x + cover.width;
            const int cover_bottom = cover.y + cover.height;
            // A cover that spans the area one way cuts off what it covers of it the other way, from a side.
            if (cover.y <= area.y && cover_bottom >= bottom) {
                if (cover.x <= area.x) {
                    area = {cover_right, area.y, right - cover_right, area.height};
                    cut = true;
                } else if (cover_right >= right) {
                    area.width = cover.x - area.x;
                    cut = true;
                }
            } else if (cover.x <= area.x && cover_right >= right) {
                if (cover.y <= area.y) {
                    area = {area.x, cover_bottom, area.width, bottom - cover_bottom};
                    cut = true;
                } else if (cover_bottom >= bottom) {
                    area.height = cover.y - area.y;
                    cut = true;
                }
            }
        }
    }
    return area;
}

/// Closer than this, two rectangles are painted as one.
constexpr int near = 16;
/// More separate rectangles than this are not kept.
constexpr size_t most_rects = 8;

/// The most items that are left unpaired, when two lists are paired off in order.
constexpr size_t most_unpaired = 128;

/// Pairs off the items of two lists that are alike, in order, leaving as few of them unpaired as can be
/// (the difference algorithm of E. W. Myers), and names those left: `leave(true, i)` for the first list's,
/// `leave(false, i)` for the second's. When more than `most_unpaired` would be left, it names none and
/// answers false.
template <typename Alike, typename Leave>
bool pair_in_order(size_t first_count, size_t second_count, const Alike& alike, const Leave& leave) {
    const auto first = static_cast<int>(first_count);
    const auto second = static_cast<int>(second_count);
    const int most = static_cast<int>(std::min(first_count + second_count, most_unpaired));
    // By diagonal k, the furthest point reached in the first list, with `d` items left unpaired so far; the
    // furthest points of each d are kept, in turn, for the way back.
    std::vector<int> furthest(2 * size_t(most) + 3);
    const auto at = [&](int k) -> int& { return furthest[size_t(k + most + 1)]; };
    std::vector<int> reached;
    for (int d = 0; d <= most; ++d) {
        for (int k = -d; k <= d; k += 2) {
            const bool down = k == -d || (k != d && at(k - 1) < at(k + 1));
            int x = down ? at(k + 1) : at(k - 1) + 1;
            int y = x - k;
            while (x < first && y < second && alike(size_t(x), size_t(y))) ++x, ++y;
            at(k) = x;
            if (x < first || y < second) continue;
            // Back from the end, along the way that reached it.
            for (int step = d; step > 0; --step) {
                const auto before = [&](int diagonal) {
                    return reached[size_t(step - 1) * size_t(step - 1) + size_t(diagonal + step - 1)];
                };
                const int diagonal = x - y;
                const bool came_down =
                    diagonal == -step || (diagonal != step && before(diagonal - 1) < before(diagonal + 1));
                const int from = came_down ? diagonal + 1 : diagonal - 1;
                x = before(from);
                y = x - from;
                if (came_down) {
                    leave(false, size_t(y));
                } else {
                    leave(true, size_t(x));
                }
            }
            return true;
        }
        // Those of d, from diagonal -d to d: d * d of them were kept before.
        for (int k = -d; k <= d; ++k) reached.push_back(at(k));
    }
    return false;
}

/// A shape taken from the frame before for this many frames is asked about again, so that the painter keeps
/// what is still on the screen though it is not painted.
constexpr uint16_t asked_again = Shapes::frames_kept_unasked / 2;

/// Smaller than this, what is opaque is not worth looking beneath.
constexpr int least_cover = 48 * 48;
/// The largest opaque areas that are kept while looking for what they hide.
constexpr size_t covers_kept = 8;

}  // namespace

void PixelRegion::add(PixelRect rect) {
    if (engine::empty(rect)) return;
    // What it grows into may come near others.
    for (bool grown = true; grown;) {
        grown = false;
        const PixelRect reach{rect.x - near, rect.y - near, rect.width + 2 * near, rect.height + 2 * near};
        for (auto other = _rects.begin(); other != _rects.end(); ++other) {
            if (!overlap(reach, *other)) continue;
            rect = bounding(rect, *other);
            _rects.erase(other);
            grown = true;
            break;
        }
    }
    _rects.push_back(rect);
    if (_rects.size() <= most_rects) return;
    // The two whose box reaches least beyond them are painted as that box.
    std::pair<size_t, size_t> closest;
    int64_t least = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < _rects.size(); ++i) {
        for (size_t j = i + 1; j < _rects.size(); ++j) {
            const int64_t beyond =
                area_of(bounding(_rects[i], _rects[j])) - area_of(_rects[i]) - area_of(_rects[j]);
            if (beyond < least) {
                least = beyond;
                closest = {i, j};
            }
        }
    }
    const PixelRect both = bounding(_rects[closest.first], _rects[closest.second]);
    _rects.erase(_rects.begin() + static_cast<ptrdiff_t>(closest.second));
    _rects.erase(_rects.begin() + static_cast<ptrdiff_t>(closest.first));
    add(both);
}

void PixelRegion::add(const PixelRegion& other) {
    for (const PixelRect& rect : other._rects) add(rect);
}

int64_t PixelRegion::area() const {
    int64_t area = 0;
    for (const PixelRect& rect : _rects) area += area_of(rect);
    return area;
}

std::optional<PixelRegion> DrawList::changed_since(const DrawList& before) const {
    // Clips draw nothing themselves, and each look holds the clip that it is drawn within, so only the other
    // steps are compared. Those that pair off, in order, draw the same pixels over the same pixels beneath;
    // so each pixel that none of the others may change is as before.
    const auto alike = [&](size_t now, size_t then) {
        const size_t a = _drawn[now];
        const size_t b = before._drawn[then];
        return _looks[a] == before._looks[b] || (hidden(a) && before.hidden(b));
    };
    const size_t now_count = _drawn.size();
    const size_t then_count = before._drawn.size();
    const size_t shared = std::min(now_count, then_count);
    size_t front = 0;
    while (front < shared && alike(front, front)) ++front;
    size_t back = 0;
    while (back < shared - front && alike(now_count - 1 - back, then_count - 1 - back)) ++back;
    const size_t now_between = now_count - front - back;
    const size_t then_between = then_count - front - back;

    PixelRegion changed;
    // A filter changes all that was drawn before it within its clip.
    bool filter_alone = false;
    const auto leave = [&](bool now, size_t between) {
        const DrawList& list = now ? *this : before;
        const size_t step = list._drawn[front + between];
        if (list._looks[step].kind == Kind::filter) {
            filter_alone = true;
        } else {
            changed.add(list.seen(step));
        }
    };
    const auto alike_between = [&](size_t now, size_t then) { return alike(front + now, front + then); };
    if (!pair_in_order(now_between, then_between, alike_between, leave)) {
        // Too much has changed to pair it closely. When as many steps came as went, each is paired with the
        // one in its place.
        const bool in_place = now_between == then_between;
        for (size_t i = 0; i < now_between; ++i) {
            if (in_place && alike_between(i, i)) continue;
            leave(true, i);
            if (in_place) leave(false, i);
        }
        for (size_t i = 0; i < then_between && !in_place; ++i) leave(false, i);
    }
    if (filter_alone) return std::nullopt;
    return changed;
}

PixelRect DrawList::may_touch(const Look& look) {
    if (look.kind == Kind::glyph)
        return with_smoothed_edges(by_edges(reach_of(look.glyph, look.exactly.rect.min)));
    return upright(look.exactly.clockwise) ? look.pixels : pixels_reached(look.exactly);
}

void DrawList::record() {
    _steps.clear();
    _looks.clear();
    _drawn.clear();
    _seen.clear();
    _shapes.clear();
    _clip = {};
    draw_frame(*this);
}

DrawList::Shape DrawList::shape_of(size_t index, const PixelRect& clip, bool opaque_later,
                                   Shapes& shapes) const {
    const Look& look = _looks[index];
    const bool opaque = look.color >> 24 == 255;
    Shape shape{.touched = may_touch(look), .opaque_later = opaque_later, .settled = true};
    const auto picture_shape = [&](const PixelRect& to) {
        auto known = shapes.picture_shape(*_steps[index].picture, look.part, look.exactly.mirrored, to.width,
                                          to.height);
        shape.settled = known.has_value();
        return known;
    };
    if (look.kind == Kind::glyph) {
        if (opaque_later) {
            const auto pixels = shapes.glyph_pixels(look.glyph, look.exactly.rect.min, look.squash);
            shape.touched = pixels.value_or(shape.touched);
            shape.settled = pixels.has_value();
        }
    } else if (look.kind == Kind::fill) {
        if (opaque && upright(look.exactly.clockwise)) shape.cover = look.pixels;  // Already within its clip.
    } else if (upright(look.exactly.clockwise)) {
        const PixelRect& to = look.pixels;
        const bool may_cover = opaque && to.width * to.height >= least_cover;
        if (!opaque_later && !may_cover) {
            shape.touched = common(shape.touched, clip);
            return shape;
        }
        if (const auto known = picture_shape(to)) {
            const auto placed = [&](const PixelRect& part) {
                return PixelRect{to.x + part.x, to.y + part.y, part.width, part.height};
            };
            shape.touched = placed(known->visible);
            if (may_cover) shape.cover = common(placed(known->solid), clip);
        }
    } else if (opaque_later) {
        // Turned about the middle of where it would stand upright, as a painter turns it.
        const PixelRect to = by_size(look.exactly.rect);
        if (const auto known = picture_shape(to)) {
            const Vec2 size{static_cast<float>(to.width), static_cast<float>(to.height)};
            const Vec2 corner{static_cast<float>(to.x), static_cast<float>(to.y)};
            const Transform turn =
                Transform::of(corner + size / 2, {1, 1}, look.exactly.clockwise) * Transform::of(-size / 2);
            const auto [x, y, width, height] = known->visible;
            const Vec2 min{static_cast<float>(x), static_cast<float>(y)};
            const Vec2 max{static_cast<float>(x + width), static_cast<float>(y + height)};
            shape.touched = with_smoothed_edges(by_edges(turn.bounds({min, max})));
        }
    }
    shape.touched = common(shape.touched, clip);
    return shape;
}

const DrawList::Shape* DrawList::known_before(size_t index, bool opaque_later, const DrawList& before) const {
    const auto same = [&](size_t then) -> const Shape* {
        if (then >= before._shapes.size()) return nullptr;
        const Shape& shape = before._shapes[then];
        const bool known = shape.settled && shape.untold < asked_again && shape.opaque_later == opaque_later;
        return known && before._looks[then] == _looks[index] ? &shape : nullptr;
    };
    if (const Shape* shape = same(index)) return shape;
    // What comes or goes earlier in the frame moves all that follows it.
    const size_t from_end = _looks.size() - index;
    if (from_end > before._shapes.size()) return nullptr;
    const size_t then = before._shapes.size() - from_end;
    return then != index ? same(then) : nullptr;
}

void DrawList::find_hidden(Shapes& shapes, const DrawList* before) {
    _seen.assign(_looks.size(), {});
    _shapes.assign(_looks.size(), {});
    _shapes_forgotten = shapes.times_forgotten();
    if (before != nullptr && before->_shapes_forgotten != _shapes_forgotten) before = nullptr;
    std::vector<PixelRect> covers;
    for (size_t i = _looks.size(); i-- > 0;) {
        const Kind kind = _looks[i].kind;
        if (kind == Kind::clip || kind == Kind::filter) continue;
        const bool opaque_later = !covers.empty();
        Shape& shape = _shapes[i];
        if (const Shape* known = before != nullptr ? known_before(i, opaque_later, *before) : nullptr) {
            shape = *known;
            ++shape.untold;
        } else {
            shape = shape_of(i, _looks[i].clip, opaque_later, shapes);
        }
        PixelRect cover = shape.cover;
        _seen[i] = uncovered(shape.touched, covers);
        if (empty(_seen[i]) || empty(cover)) continue;
        // What it joins with is one cover with it.
        for (auto other = covers.begin(); other != covers.end();) {
            if (const auto both = joined(cover, *other)) {
                cover = *both;
                other = covers.erase(other);
            } else {
                ++other;
            }
        }
        // The newest is kept even when it is small, as it may be a band that those before it join.
        if (covers.size() == covers_kept) {
            covers.erase(std::ranges::min_element(covers, {}, area_of));
        }
        covers.push_back(cover);
    }
}

void DrawList::replay(Painter& painter, const PixelRect& part) const {
    for (size_t i = 0; i < _steps.size(); ++i) {
        if (hidden(i)) continue;
        const Step& step = _steps[i];
        // Clips and filters reach beyond what they are seen to change.
        const bool paints = step.kind != Kind::clip && step.kind != Kind::filter;
        if (paints && !overlap(seen(i), part)) continue;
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
    look.color = argb_of(step.color);
    look.clip = by_edges(_clip);
    if (step.kind != Kind::clip) _drawn.push_back(_looks.size());
    _steps.push_back(step);
    _looks.push_back(look);
}

void DrawList::clip(const Rect& area) {
    // Each graphic names its clip, and most name the one before; for a painter, that changes nothing.
    if (!_steps.empty() && area == _clip) return;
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
    if (reach_of(glyph, pen).intersection(_clip).empty()) return;
    add({.kind = Kind::glyph, .where = {{pen, pen}}, .color = color, .glyph = glyph, .squash = squash},
        {.exactly = {{pen, pen}}, .glyph = glyph, .squash = squash});
}

}  // namespace engine
