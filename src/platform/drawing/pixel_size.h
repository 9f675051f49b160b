#pragma once

#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <compare>

namespace platform {

/// The nearest whole pixel. Halves always go the same way, so that two edges a whole number apart stay so.
inline int snapped(float pixels) {
    return static_cast<int>(std::floor(pixels + 0.5F));
}

struct PixelSize {
    int width;
    int height;

    friend auto operator<=>(PixelSize, PixelSize) = default;

    /// Never empty.
    static PixelSize nearest(engine::Vec2 size) { return {std::max(snapped(size.x), 1), std::max(snapped(size.y), 1)}; }
    engine::Vec2 toVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

} // namespace platform
