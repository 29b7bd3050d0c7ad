/*
 * Paints rectangles, colour filters and pictures straight into an XRGB surface in main memory,
 * four pixels at a time. A `Framebuffer` counts its coordinates from the corner of its area, and
 * `clip` bounds what the drawing methods touch. A picture at its own size is blended row by row as
 * it is; any other is sampled into a row first, and both end in `blend_row`. The arithmetic is in
 * whole numbers, with shares of 256 for colours and 65536ths of a pixel for positions.
 */
#include "platform/shared/framebuffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <vector>

namespace platform {
namespace {

using engine::Bitmap;
using engine::Vec2;

/// Four pixels, and the same bits as lanes in which a channel has room to be multiplied by a share of 256.
using Four = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));

// A pixel 0xAARRGGBB is two 16-bit lanes, GGBB and AARR. Masking leaves blue and red, and shifting
// leaves green and alpha, each with eight free bits above it. So 0x80402010 splits into blue 0x10,
// red 0x40, green 0x20 and alpha 0x80.
struct Channels {
    Lanes blue_red;
    Lanes green_alpha;

    static Channels of(Four pixels) {
        return {std::bit_cast<Lanes>(pixels) & 255, std::bit_cast<Lanes>(pixels) >> 8};
    }
    // The same value for all four pixels, laid out in the lanes as `of` does it.
    static Channels all(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
        return {std::bit_cast<Lanes>(Four{} + (red << 16 | blue)),
                std::bit_cast<Lanes>(Four{} + (alpha << 16 | green))};
    }
    /// Each pixel's own share, for all its channels.
    static Channels shares(Four share) {
        const auto both = std::bit_cast<Lanes>(share << 16 | share);
        return {both, both};
    }

    // A lane holds less than 65536, so factors must stay within 255 * 256 = 65280.
    Channels operator*(Channels other) const {
        return {blue_red * other.blue_red, green_alpha * other.green_alpha};
    }
    Channels operator+(Channels other) const {
        // Divides by 256: blue and red are shifted down, while green and alpha already stand in
        // the upper byte where the pixel wants them.
        return {blue_red + other.blue_red, green_alpha + other.green_alpha};
    }
    /// After a multiplication by shares.
    Four pixels() const { return std::bit_cast<Four>(blue_red >> 8 | (green_alpha & 0xFF00)); }
};

/// A byte as a share of 256, so that 255 changes nothing.
template <class Number>
Number share_of(Number byte) {
    // Adds 1 from 128 upwards: 255 becomes 256, 128 becomes 129, and 127 and 0 stay.
    return byte + (byte >> 7);
}

Channels shares_of(SDL_Color color) {
    return Channels::all(share_of<uint32_t>(color.r), share_of<uint32_t>(color.g),
                         share_of<uint32_t>(color.b), share_of<uint32_t>(color.a));
}

// Share 0 gives `from` exactly and 256 gives `to` exactly. The 128 rounds to the nearest, and the
// largest sum, 255 * 256 + 128 = 65408, still fits a lane. From 100 to 200 at share 64 this is
// (19200 + 12800 + 128) / 256, cut to 125.
[[gnu::always_inline]] inline Four mix(Four from, Four to, Four share) {
    return (Channels::of(from) * Channels::shares(256 - share) + Channels::of(to) * Channels::shares(share) +
            Channels::all(128, 128, 128, 128))
        .pixels();
}

Four load(const uint32_t* from) {
    Four pixels;
    // Copied because a row may start at any pixel, while a vector read directly would have to be
    // aligned. Four pixels must be there to read.
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

/// Replaces a row's pixels with `change(below, above)`, four at a time.
template <class Change>
void change_row(uint32_t* row, const uint32_t* above, int count, Change change) {
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const Four changed = change(load(row + x), load(above + x));
        std::memcpy(row + x, &changed, sizeof changed);
    }
    // The last one to three pixels go through the same change alone, with zeros in the other
    // places. `change` must therefore give a pixel the same result whatever its neighbours are.
    for (; x < count; ++x) row[x] = change(Four{row[x]}, Four{above[x]})[0];
}

void blend_row(uint32_t* row, const uint32_t* picture, int count, SDL_Color tint) {
    const Channels tinting = shares_of(tint);
    // The bits survive only if all four values are 255.
    const bool plain = (tint.r & tint.g & tint.b & tint.a) == 255;
    const bool solid_tint = tint.a == 255;
    // The early answers are what the full mix would give, only sooner, so it does not matter which
    // pixels happen to share a group of four.
    change_row(row, picture, count, [=](Four below, Four above) {
        // Most of a sprite is either clear or solid, and what is solid covers what lies below, tinted or not.
        constexpr uint64_t alphas = 0xFF000000'FF000000;
        const auto [left, right] = std::bit_cast<std::array<uint64_t, 2>>(above);
        if (((left | right) & alphas) == 0) return below;
        const bool solid = (left & right & alphas) == alphas;
        if (plain && solid) return above;
        // The alpha is tinted as well: a solid pixel with a tint alpha of 128 gets 255 * 129 /
        // 256, cut to 128, and is then mixed in at share 129.
        const Four tinted = (Channels::of(above) * tinting).pixels();
        if (solid_tint && solid) return tinted;
        return mix(below, tinted, share_of(tinted >> 24));
    });
}

/// The picture's colour at a point, in 65536ths of a pixel, between its four nearest pixels.
uint32_t sample(const Bitmap& picture, int64_t u, int64_t v) {
    constexpr int64_t half = 1 << 15;
    // Outside the picture all is clear, so `blend_row` leaves what lies below.
    if (u < 0 || v < 0 || u >> 16 >= picture.width || v >> 16 >= picture.height) return 0;
    // A pixel's colour belongs to its centre. At 1.5, or 98304, this leaves 65536: column 1 with
    // no share of the next. At 2.0 it leaves 98304, half way between columns 1 and 2. Within half
    // a pixel of the edge the position is held at the first pixel.
    u = std::max(u, half) - half;
    v = std::max(v, half) - half;
    const uint32_t* upper = &picture.pixels[(v >> 16) * picture.width + (u >> 16)];
    // At the last row or column the pixel serves as its own neighbour, so nothing beyond the
    // picture is read.
    const uint32_t* lower = (v >> 16) + 1 < picture.height ? upper + picture.width : upper;
    const int next = (u >> 16) + 1 < picture.width ? 1 : 0;
    // Mixing equal colours gives the same colour, so flat areas can skip it.
    if (((*upper ^ upper[next]) | (*upper ^ *lower) | (*upper ^ lower[next])) == 0) return *upper;
    // Mixes downwards for the left and right columns at once, then across between the two results.
    // `sample_row` keeps the same order and shares, so that its rounding agrees.
    const Four sides = mix(Four{*upper, upper[next]}, Four{*lower, lower[next]},
                           Four{} + static_cast<uint32_t>(v >> 8 & 255));
    return mix(sides, Four{sides[1]}, Four{} + static_cast<uint32_t>(u >> 8 & 255))[0];
}

/// Room for `sample_row` to work in, kept from row to row.
struct RowScratch {
    std::vector<uint32_t> mixed, left, right, shares;
};

/// As `sample` at each pixel of a row along which `v` stays the same, stepping `u` by `across`: the picture's
/// two rows nearest to `v` are mixed once for the row, and then four pixels at a time across.
void sample_row(const Bitmap& picture, int64_t u, int64_t v, int64_t across, std::span<uint32_t> row,
                RowScratch& scratch) {
    constexpr int64_t half = 1 << 15;
    const int width = picture.width;
    // The test for an empty row also keeps `row.size() - 1` below from wrapping round.
    if (width <= 0 || v < 0 || v >> 16 >= picture.height || row.empty()) {
        std::ranges::fill(row, 0);
        return;
    }
    v = std::max(v, half) - half;
    const uint32_t* upper = &picture.pixels[(v >> 16) * width];
    const uint32_t* lower = (v >> 16) + 1 < picture.height ? upper + width : upper;
    const Four down_share = Four{} + static_cast<uint32_t>(v >> 8 & 255);
    // Only the columns that the row reaches, and the one beside each.
    const int64_t last_u = u + across * static_cast<int64_t>(row.size() - 1);
    const auto column = [&](int64_t at) {
        return static_cast<int>(std::clamp<int64_t>(at >> 16, 0, width - 1));
    };
    // `across` is negative for a mirrored picture, so either end of the row may be the leftmost.
    const int first = column(std::max(std::min(u, last_u), half) - half);
    const int end = std::min(width, column(std::max(u, last_u)) + 2);
    std::vector<uint32_t>& mixed = scratch.mixed;
    mixed.resize(size_t(end - first));
    int x = first;
    for (; x + 4 <= end; x += 4) {
        const Four both = mix(load(upper + x), load(lower + x), down_share);
        std::memcpy(&mixed[size_t(x - first)], &both, sizeof both);
    }
    for (; x < end; ++x) mixed[size_t(x - first)] = mix(Four{upper[x]}, Four{lower[x]}, down_share)[0];

    // Each pixel's two columns and its share of the right one, rounded up to four pixels.
    const size_t count = (row.size() + 3) / 4 * 4;
    // Pixels that the loop below skips, and the padding at the end, stay 0 and so come out clear.
    for (std::vector<uint32_t>* each : {&scratch.left, &scratch.right, &scratch.shares})
        each->assign(count, 0);
    for (size_t i = 0; i < row.size(); ++i, u += across) {
        if (u < 0 || u >> 16 >= width) continue;
        const int64_t at = std::max(u, half) - half;
        const int c = static_cast<int>(at >> 16);
        scratch.left[i] = mixed[size_t(c - first)];
        // `mixed` starts at column `first`, hence the subtraction; the last column is its own
        // right neighbour.
        scratch.right[i] = mixed[size_t(c + (c + 1 < width ? 1 : 0) - first)];
        scratch.shares[i] = static_cast<uint32_t>(at >> 8 & 255);
    }
    for (size_t i = 0; i < row.size(); i += 4) {
        const Four pixels = mix(load(&scratch.left[i]), load(&scratch.right[i]), load(&scratch.shares[i]));
        // The last group may reach past the row, so only the pixels that belong to it are copied.
        std::memcpy(&row[i], &pixels, std::min<size_t>(4, row.size() - i) * sizeof(uint32_t));
    }
}

Vec2 as_vec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

SDL_Rect overlap(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    // Rectangles that do not meet give an empty one at zero, so that loops over it do not run.
    return SDL_IntersectRect(&a, &b, &both) == SDL_TRUE ? both : SDL_Rect{};
}

}  // namespace

// The lanes and the packed colours above assume this one layout. For another format, or no
// surface, the answer is empty and the caller must draw some other way.
std::optional<Framebuffer> Framebuffer::of(SDL_Surface* surface, const SDL_Rect& area) {
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_XRGB8888) return std::nullopt;
    return Framebuffer(*surface, area);
}

Framebuffer::Framebuffer(SDL_Surface& surface, const SDL_Rect& area)
    : _surface(&surface), _area(overlap(area, {0, 0, surface.w, surface.h})) {}

// `pitch` is in bytes, hence the division by 4. Nothing is checked here: callers stay inside
// `_clip`, which `clip` keeps within the area.
uint32_t* Framebuffer::at(int x, int y) const {
    return static_cast<uint32_t*>(_surface->pixels) + ptrdiff_t{_area.y + y} * (_surface->pitch / 4) +
           _area.x + x;
}

void Framebuffer::clip(const SDL_Rect& rect) {
    _clip = overlap(rect, {0, 0, _area.w, _area.h});
}

void Framebuffer::fill(const SDL_Rect& rect, SDL_Color color) const {
    const SDL_Rect seen = overlap(rect, _clip);
    // The top byte stays 0, as the surface does not use it.
    const Four paint = Four{} + static_cast<uint32_t>(color.r << 16 | color.g << 8 | color.b);
    const Four share = Four{} + share_of<uint32_t>(color.a);
    for (int y = seen.y; y < seen.y + seen.h; ++y) {
        uint32_t* row = at(seen.x, y);
        if (color.a == 255) {
            change_row(row, row, seen.w, [=](Four, Four) { return paint; });
        } else {
            change_row(row, row, seen.w, [=](Four below, Four) { return mix(below, paint, share); });
        }
    }
}

void Framebuffer::filter(SDL_Color color) const {
    const Channels shares = shares_of(color);
    for (int y = _clip.y; y < _clip.y + _clip.h; ++y) {
        uint32_t* row = at(_clip.x, y);
        // The row stands in for the picture too, since `change_row` wants both and the filter
        // looks only at what is below. A colour of 128 turns 200 into 200 * 129 / 256, cut to 100.
        change_row(row, row, _clip.w,
                   [=](Four below, Four) { return (Channels::of(below) * shares).pixels(); });
    }
}

void Framebuffer::copy(const Bitmap& picture, const SDL_Rect& to, float clockwise, SDL_Color tint) const {
    if (clockwise == 0 && to.w == picture.width && to.h == picture.height) {
        const SDL_Rect seen = overlap(to, _clip);
        for (int y = seen.y; y < seen.y + seen.h; ++y) {
            // Skips what is clipped away: with `to.x` at -3 and `seen.x` at 0, the row starts at
            // the picture's column 3.
            blend_row(at(seen.x, y), &picture.pixels[(y - to.y) * picture.width + seen.x - to.x], seen.w,
                      tint);
        }
        return;
    }
    const Vec2 size = as_vec2(to.w, to.h);
    const Vec2 native = as_vec2(picture.width, picture.height);
    // Read from the right: the picture's centre is moved to the origin, so that it is scaled and
    // turned about its middle, and then placed at the middle of `to`.
    copy_mapped(picture,
                engine::Transform::of(as_vec2(to.x, to.y) + size / 2, {size.x / native.x, size.y / native.y},
                                      clockwise) *
                    engine::Transform::of(-native / 2),
                tint);
}

void Framebuffer::copy_mapped(const Bitmap& picture, const engine::Transform& to_screen,
                              SDL_Color tint) const {
    const engine::Rect reach = to_screen.bounds({{}, as_vec2(picture.width, picture.height)});
    // One pixel of margin before and some after makes up for the cut to whole numbers. A reach
    // from 10.4 to 20.6 becomes columns 9 to 21, and pixels outside the picture are sampled as
    // clear.
    const int left = static_cast<int>(reach.min.x) - 1;
    const SDL_Rect seen =
        overlap({left, static_cast<int>(reach.min.y) - 1, static_cast<int>(reach.size().x) + 3,
                 static_cast<int>(reach.size().y) + 3},
                _clip);
    // Goes from the screen back to the picture, so that each screen pixel is filled once. At twice
    // the picture's size `across` is 32768, half a picture pixel for each screen pixel.
    const engine::Transform to_picture = engine::Transform::of({}, {65536, 65536}) * to_screen.inverse();
    const auto across = static_cast<int64_t>(to_picture.x_axis.x);
    const auto down = static_cast<int64_t>(to_picture.x_axis.y);
    std::vector<uint32_t> row(seen.w);
    RowScratch scratch;
    for (int y = seen.y; y < seen.y + seen.h; ++y) {
        // Stepped from the same pixel however the row is clipped, so that a part painted again matches.
        const Vec2 first = to_picture(as_vec2(left, y) + Vec2{0.5F, 0.5F});
        // The steps were cut to whole numbers, so starting from the clipped edge instead could
        // give slightly different positions.
        auto u = static_cast<int64_t>(first.x) + across * (seen.x - left);
        auto v = static_cast<int64_t>(first.y) + down * (seen.x - left);
        // `v` stays the same along the row unless the picture is turned or skewed, so the faster
        // way applies.
        if (down == 0) {
            sample_row(picture, u, v, across, row, scratch);
        } else {
            for (uint32_t& pixel : row) {
                pixel = sample(picture, u, v);
                u += across;
                v += down;
            }
        }
        blend_row(at(seen.x, y), row.data(), seen.w, tint);
    }
}

}  // namespace platform
