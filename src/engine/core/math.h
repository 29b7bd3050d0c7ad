/*
 * Gives the engine its plane geometry and colour arithmetic as small value types that share no
 * state. Transform builds on Vec2: its axes and origin say where the unit steps and the zero point
 * land, so mapping a point is a weighted sum of vectors. Nested spaces are composed with
 * operator*, undone with inverse, and bounds turns a mapped Rect into an upright one. Angles are
 * in degrees and become radians inside Transform::of.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

constexpr float radians(float angle) {
    return angle * std::numbers::pi_v<float> / 180;
}

constexpr float degrees(float angle) {
    return angle * 180 / std::numbers::pi_v<float>;
}

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr Vec2 size() const { return max - min; }
    // An inverted rectangle counts as empty too. contains includes the edges, so a rectangle of
    // zero size is empty and yet contains its one point.
    constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // Rectangles that do not meet give an inverted result: 0 to 2 against 3 to 5 on one axis
    // yields min 3 and max 2. Ask empty() before using the size.
    constexpr Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Channels run from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color bytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255,
                static_cast<float>(blue) / 255, static_cast<float>(alpha) / 255};
    }
    // Always opaque. 0xFF8000 splits into 255, 128 and 0, so red is 1 and green about 0.5; bits
    // above the lowest 24 are dropped.
    static constexpr Color hex(int rgb) { return bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};

/// Exact at both ends, and goes on beyond them.
constexpr float mix(float from, float to, float t) {
    // With t = 1.5, from 10 to 20 gives 10 * -0.5 + 20 * 1.5 = 25.
    return from * (1 - t) + to * t;
}
constexpr Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}
constexpr Color mix(Color from, Color to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

/// An affine map of the plane.
struct Transform {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise by degrees, then moves.
    static Transform of(Vec2 position, Vec2 scale = {1, 1}, float angle = 0) {
        if (angle == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(radians(angle));
        const float sin = std::sin(radians(angle));
        // Each axis is the turned unit vector times its own scale: scale {2, 1} at 90 degrees
        // gives, but for rounding, x_axis {0, 2} and y_axis {-1, 0}.
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    constexpr Vec2 direction(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + direction(point); }
    constexpr float determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }

    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        // Axes are differences between points, so they pass through direction() and leave out the
        // outer origin; the inner origin is mapped as a point.
        return {direction(inner.x_axis), direction(inner.y_axis), (*this)(inner.origin)};
    }

    /// A map that flattens the plane has no inverse; it answers with the identity.
    constexpr Transform inverse() const {
        const float d = determinant();
        if (d == 0) return {};
        Transform result{Vec2{y_axis.y, -x_axis.y} / d, Vec2{-y_axis.x, x_axis.x} / d, {}};
        // Chosen so that the old origin maps back to zero. For scale 2 and origin {6, 0} the axes
        // halve and this becomes {-3, 0}, so {8, 0} returns to 4 - 3 = 1 on x.
        result.origin = -result.direction(origin);
        return result;
    }

    /// The upright rectangle that holds the mapped one.
    Rect bounds(const Rect& rect) const {
        // The sides map to two vectors, and the extent on each axis is the sum of their absolute
        // parts. A 4 x 2 rectangle turned by 90 degrees has across {0, 4} and up {-2, 0}, hence a
        // size of 2 x 4.
        const Vec2 across = x_axis * rect.size().x;
        const Vec2 up = y_axis * rect.size().y;
        return Rect::around((*this)(rect.centre()),
                            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
    }
};

/// The world is 9 x 16 units and the canvas 288 x 512, both with the origin in the middle and y up.
inline constexpr float canvas_units_per_world_unit = 32;
inline constexpr Vec2 canvas_size{288, 512};
inline constexpr Vec2 world_size = canvas_size / canvas_units_per_world_unit;

}  // namespace engine
