#include "platform/drawing/rasteriser.h"

#include "platform/drawing/pictures.h"
#include "platform/drawing/pixel_rect.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// In pixels. Every renderer takes a texture of this size; a larger picture is stretched from it.
constexpr int largestRaster = 4096;
/// In pixels. The colour glyphs come in this one size.
constexpr float glyphEm = 128;

} // namespace

Rasteriser::Rasteriser(std::filesystem::path assets, const FontFiles& fonts)
    : assets_(std::move(assets)), glyphFont_(fonts.colourGlyphs, glyphEm), lettering_(fonts) {}

StampPixels Rasteriser::operator()(const BoxRaster& raster) const {
    return StampPixels(raster.draw());
}

StampPixels Rasteriser::operator()(const PictureRaster& raster) const {
    const PixelSize room = raster.room;
    const PixelSize limited{std::min(room.width, largestRaster), std::min(room.height, largestRaster)};
    Bitmap bitmap = raster.kind == engine::Picture::Kind::Glyph ? drawGlyph(glyphFont_, raster.source, limited)
                                                                : drawSvg(assets_ / (raster.source + ".svg"), limited);
    const PixelSize size = bitmap.size();
    const bool fillsRoom = size.width >= room.width || size.height >= room.height;
    if (!fillsRoom) return {std::move(bitmap), {}, fitted(size, room)};

    // A transparent pixel costs as much to draw as any other. One row of them stays, to keep the edges smooth.
    const SDL_Rect kept = overlap(grown(bitmap.inkedArea(), 1), bitmap.area());
    const engine::Rect edges = edgesOf(kept);
    return {bitmap.cropped(kept), (edges.min + edges.max - size.toVec2()) * 0.5F};
}

StampPixels Rasteriser::operator()(const TextRaster& raster) {
    Lettering::Block block = lettering_.draw(raster);
    return {std::move(block.bitmap), block.offset};
}

} // namespace platform
