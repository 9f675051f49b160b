#include "platform/drawing/sdl_canvas.h"

#include "platform/drawing/pictures.h"
#include "platform/drawing/pixel_rect.h"

#include <algorithm>
#include <ctime>

namespace platform {
namespace {

using engine::Colour;
using engine::Placement;

// In bytes.
constexpr std::size_t boxBudget = 4'000'000;
constexpr std::size_t pictureBudget = 20'000'000;
constexpr std::size_t textBudget = 5'000'000;

/// In pixels. Every renderer takes a texture of this size; a larger picture is stretched from it.
constexpr int largestRaster = 4096;
/// In pixels. The colour glyphs come in this one size.
constexpr float glyphEm = 128;

bool isPlainFill(const engine::BoxStyle& style) {
    return style.top == style.bottom && style.radius == 0 && style.outlineWidth == 0 && style.lipHeight == 0 &&
           !style.gloss;
}

Colour operator*(Colour a, Colour b) {
    return {a.red * b.red, a.green * b.green, a.blue * b.blue, a.alpha * b.alpha};
}

std::chrono::nanoseconds threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, std::filesystem::path assets, const FontFiles& fonts)
    : renderer_(renderer), draws_(renderer), assets_(std::move(assets)), glyphFont_(fonts.colourGlyphs, glyphEm),
      lettering_(fonts), boxes_(boxBudget), pictures_(pictureBudget), texts_(textBudget) {
    check(SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND));
}

void SdlCanvas::draw(const engine::Stage& stage) {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    stage.paint(*this);
    draws_.flush();
    boxes_.trim();
    pictures_.trim();
    texts_.trim();
}

void SdlCanvas::clip(const engine::Rect& pixels) {
    draws_.clip(snappedEdges(pixels));
}

void SdlCanvas::box(const engine::BoxStyle& style, const Placement& at) {
    const SDL_Rect pixels = snappedEdges(engine::Rect::around(at.centre, at.size * at.scale));
    if (SDL_RectEmpty(&pixels)) return;

    const PixelSize size = atRest(at) ? PixelSize{pixels.w, pixels.h} : PixelSize::nearest(at.size * at.detail);
    if (at.rotation != 0) {
        boxStamp({style, size, at.detail}).draw(draws_, at);
    } else if (isPlainFill(style)) {
        fill(pixels, style.top.withAlpha(style.top.alpha * at.alpha));
    } else {
        slicedBox({style, size, at.detail}, pixels, at);
    }
}

void SdlCanvas::fill(const SDL_Rect& pixels, Colour colour) {
    const SDL_Color ink = toBytes(colour);
    draws_.add(pixels, ink.a == SDL_ALPHA_OPAQUE ? pixels : SDL_Rect{}, [=, this] {
        SDL_SetRenderDrawColor(&renderer_, ink.r, ink.g, ink.b, ink.a);
        SDL_RenderFillRect(&renderer_, &pixels);
    });
}

/// Only the two ends and a sliver of the middle are rasterised, so one small stamp serves a box of any width.
void SdlCanvas::slicedBox(BoxRaster raster, const SDL_Rect& pixels, const Placement& at) {
    // Filtering reaches one pixel beyond the sliver, so each end takes in one column of the middle.
    constexpr int sliver = 2;
    const int end = raster.endWidth() + 1;
    const int fullWidth = raster.size.width;
    raster.size.width = std::min(fullWidth, 2 * end + sliver);

    const Stamp& stamp = boxStamp(raster);
    const auto drawColumns = [&](int from, int count, int x, int width) {
        const SDL_Rect part{BoxRaster::margin + from, BoxRaster::margin, count, raster.size.height};
        stamp.drawPart(draws_, part, {pixels.x + x, pixels.y, width, pixels.h}, at);
    };
    if (raster.size.width == fullWidth) {
        drawColumns(0, fullWidth, 0, pixels.w);
        return;
    }
    const int shownEnd = end * pixels.w / fullWidth;
    drawColumns(0, end, 0, shownEnd);
    drawColumns(end, sliver, shownEnd, pixels.w - 2 * shownEnd);
    drawColumns(end + sliver, end, pixels.w - shownEnd, shownEnd);
}

template <class Make> Stamp SdlCanvas::stamp(Make make) {
    const std::chrono::nanoseconds start = threadTime();
    const StampPixels pixels = make();
    ++rasterising_.made;
    rasterising_.work += threadTime() - start;
    return {renderer_, pixels};
}

const Stamp& SdlCanvas::boxStamp(const BoxRaster& raster) {
    return boxes_.get(raster, [&] { return stamp([&] { return StampPixels(raster.draw()); }); });
}

void SdlCanvas::picture(const engine::Picture& picture, Colour tint, const Placement& at) {
    const PixelSize room = PixelSize::nearest(at.size * at.detail);
    Placement turned = at;
    turned.rotation += picture.rotation;
    pictures_.get({room, picture.source}, [&] { return stamp([&] { return picturePixels(picture, room); }); })
        .draw(draws_, turned, picture.tint * tint);
}

StampPixels SdlCanvas::picturePixels(const engine::Picture& picture, PixelSize room) const {
    const PixelSize limited{std::min(room.width, largestRaster), std::min(room.height, largestRaster)};
    Bitmap bitmap = picture.kind == engine::Picture::Kind::Glyph
                        ? drawGlyph(glyphFont_, picture.source, limited)
                        : drawSvg(assets_ / (picture.source + ".svg"), limited);
    const PixelSize size = bitmap.size();
    const bool fillsRoom = size.width >= room.width || size.height >= room.height;
    if (!fillsRoom) return {std::move(bitmap), {}, fitted(size, room)};

    // A transparent pixel costs as much to draw as any other. One row of them stays, to keep the edges smooth.
    const SDL_Rect kept = overlap(grown(bitmap.inkedArea(), 1), bitmap.area());
    const engine::Rect edges = edgesOf(kept);
    return {bitmap.cropped(kept), (edges.min + edges.max - size.toVec2()) * 0.5F};
}

void SdlCanvas::text(std::string_view text, const engine::TextStyle& style, const Placement& at) {
    if (text.empty()) return;
    const TextRaster raster{std::string(text), style, at.size, at.detail};
    const auto makePixels = [&] {
        Lettering::Block block = lettering_.draw(raster);
        return StampPixels(std::move(block.bitmap), block.offset);
    };
    texts_.get(raster, [&] { return stamp(makePixels); }).draw(draws_, at);
}

} // namespace platform
