#pragma once

#include "engine/canvas.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/font.h"
#include "platform/drawing/font_files.h"
#include "platform/drawing/lru_cache.h"
#include "platform/drawing/text_layout.h"

#include <string>
#include <tuple>

namespace platform {

/// All that decides the pixels of a label.
struct TextRaster {
    std::string text;
    engine::TextStyle style;
    engine::Vec2 box; ///< Units.
    float detail;     ///< Pixels per unit.

    friend auto operator<=>(const TextRaster&, const TextRaster&) = default;
};

/// Sets text in the game's fonts.
class Lettering {
public:
    struct Block {
        Bitmap bitmap;
        engine::Vec2 offset; ///< In pixels, y down, from the middle of the box to the middle of the bitmap.
    };

    explicit Lettering(FontFiles files);

    Block draw(const TextRaster& raster);

private:
    using Weight = engine::TextStyle::Weight;

    const Font& font(Weight weight, float em, int outline = 0);
    TextLayout layOut(const TextRaster& raster);

    FontFiles files_;
    LruCache<std::tuple<Weight, float, int>, Font> fonts_;
};

} // namespace platform
