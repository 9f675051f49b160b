/*
 * Supplies the plane arithmetic for placing nodes and testing points: vectors work axis by axis,
 * rectangles include their edges, and transforms carry points between nested units.
 */
#pragma once

#include <cmath>
#include <compare>
#include <numbers>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    // Orders by x first and by y only on a tie, so (1, 9) comes before (2, 0).
    friend auto operator<=>(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
};

/// Turns counter-clockwise, y being up.
inline Vec2 rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

struct Rect {
    Vec2 min;
    Vec2 max;

    friend bool operator==(const Rect&, const Rect&) = default;
    static Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5F, centre + size * 0.5F}; }

    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool touches(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    // Rectangles that do not meet give a min beyond the max on some axis, and such a result
    // contains no point.
    Rect within(const Rect& other) const {
        return {{std::fmax(min.x, other.min.x), std::fmax(min.y, other.min.y)},
                {std::fmin(max.x, other.max.x), std::fmin(max.y, other.max.y)}};
    }
};

/// Takes points from a node's own units to those of something it lies in.
struct Transform {
    Vec2 origin;
    Vec2 scale{1, 1};
    float rotation = 0;

    Vec2 apply(Vec2 point) const { return origin + rotated(point * scale, rotation); }
    // Undoes the steps of apply in reverse order. Neither scale may be zero, since the last step
    // divides by it.
    Vec2 revert(Vec2 point) const { return rotated(point - origin, -rotation) / scale; }
    // Origin (10, 0) and scale 2 with an inner origin (3, 0) and scale 1 give origin (16, 0) and
    // scale 2. If the inner one is rotated, the outer scale should be equal on both axes, as the
    // fields cannot hold a skew.
    Transform then(const Transform& inner) const {
        return {apply(inner.origin), scale * inner.scale, rotation + inner.rotation};
    }
};

} // namespace engine
