#pragma once

#include "engine/canvas.h"
#include "platform/drawing/bitmap.h"

namespace platform {

/// All that decides a box's pixels.
struct BoxRaster {
    /// Transparent pixels on every side, which keep the edges smooth when the box is turned.
    static constexpr int margin = 1;

    engine::BoxStyle style;
    PixelSize size; ///< Without the margin.
    float detail;   ///< Pixels per unit.

    friend auto operator<=>(const BoxRaster&, const BoxRaster&) = default;

    /// How many pixels the left end takes, and the right. All the columns between the two are alike.
    int endWidth() const;
    Bitmap draw() const;
};

} // namespace platform
