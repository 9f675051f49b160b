#pragma once

#include "engine/canvas.h"
#include "platform/drawing/box_raster.h"
#include "platform/drawing/font.h"
#include "platform/drawing/font_files.h"
#include "platform/drawing/lettering.h"
#include "platform/drawing/stamp.h"

#include <filesystem>
#include <string>

namespace platform {

/// All that decides the pixels of a picture.
struct PictureRaster {
    engine::Picture::Kind kind;
    std::string source;
    PixelSize room;

    friend auto operator<=>(const PictureRaster&, const PictureRaster&) = default;
};

/// Makes the pixels of all that a canvas draws. A thread needs one of its own.
class Rasteriser {
public:
    Rasteriser(std::filesystem::path assets, const FontFiles& fonts);

    StampPixels operator()(const BoxRaster& raster) const;
    StampPixels operator()(const PictureRaster& raster) const;
    StampPixels operator()(const TextRaster& raster);

private:
    std::filesystem::path assets_;
    Font glyphFont_;
    Lettering lettering_;
};

} // namespace platform
