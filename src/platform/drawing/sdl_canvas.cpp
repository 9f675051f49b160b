#include "platform/drawing/sdl_canvas.h"

#include "platform/drawing/pixel_rect.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <ctime>
#include <type_traits>
#include <vector>

namespace platform {
namespace {

using engine::Colour;
using engine::Placement;

/// What a cache keeps: a number of bytes, for the textures' own costs, and a number of screens' worth of pixels, since
/// a raster grows with the screen. They hold all that is rasterised ahead together with what the main screen shows.
struct Budget {
    std::size_t bytes;
    double screens;

    std::size_t bytesFor(SDL_Renderer& renderer) const {
        PixelSize screen{};
        check(SDL_GetRendererOutputSize(&renderer, &screen.width, &screen.height));
        const double aScreen = static_cast<double>(screen.width) * screen.height * sizeof(Bitmap::Pixel);
        return bytes + static_cast<std::size_t>(screens * aScreen);
    }
};
constexpr Budget boxBudget{1'000'000, 1.9};
constexpr Budget pictureBudget{8'000'000, 7.5};
constexpr Budget textBudget{3'000'000, 5.3};
/// What more switches than this keep hidden is rasterised when it is shown.
constexpr int deepestHidden = 4;
/// Of what is rasterised ahead, a frame hands this much at most to the renderer, so that no frame is late for it.
constexpr std::size_t preparedAFrame = 2'000'000;
/// A label that keeps changing while it is hidden, such as a countdown, is looked at again no more often than this.
constexpr std::size_t framesBetweenLooks = 120;

/// In pixels. Filtering reaches one pixel beyond the sliver of a box's middle, so each end takes in one column of it.
constexpr int sliver = 2;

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

/// The bitmaps made ahead were freed as soon as the renderer had them, but the C library may keep their memory.
void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

SDL_Rect pixelsOf(const Placement& at) {
    return snappedEdges(engine::Rect::around(at.centre, at.size * at.scale));
}

/// At rest, a box is rasterised to fill the pixels it covers. On the move, it takes the size it will come to rest at,
/// so that one raster serves it all the way.
BoxRaster wholeBox(const engine::BoxStyle& style, const Placement& at, const SDL_Rect& pixels) {
    const SDL_Rect resting =
        atRest(at) ? pixels : snappedEdges(engine::Rect::around(at.restingCentre, at.size * at.detail));
    return {style, {std::max(resting.w, 1), std::max(resting.h, 1)}, at.detail};
}

/// Only the two ends and a sliver of the middle are rasterised, so one small stamp serves a box of any width.
BoxRaster sliced(BoxRaster raster) {
    raster.size.width = std::min(raster.size.width, 2 * (raster.endWidth() + 1) + sliver);
    return raster;
}

PictureRaster pictureRaster(const engine::Picture& picture, const Placement& at) {
    return {picture.kind, picture.source, PixelSize::nearest(at.size * at.detail)};
}

TextRaster textRaster(std::string_view text, const engine::TextStyle& style, const Placement& at) {
    return {std::string(text), style, at.size, at.detail};
}

/// Notes the rasters that a canvas would need to draw what it is given.
class WishList final : public engine::Canvas {
public:
    void box(const engine::BoxStyle& style, const Placement& at) override {
        const SDL_Rect pixels = pixelsOf(at);
        if (SDL_RectEmpty(&pixels) || (at.rotation == 0 && isPlainFill(style))) return;
        const BoxRaster whole = wholeBox(style, at, pixels);
        wishes.emplace_back(at.rotation != 0 ? whole : sliced(whole));
    }
    void picture(const engine::Picture& picture, Colour /*tint*/, const Placement& at) override {
        wishes.emplace_back(pictureRaster(picture, at));
    }
    void text(std::string_view text, const engine::TextStyle& style, const Placement& at) override {
        if (!text.empty()) wishes.emplace_back(textRaster(text, style, at));
    }
    void clip(const engine::Rect& /*pixels*/) override {}

    std::vector<Wish> wishes;
};

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, std::filesystem::path assets, const FontFiles& fonts)
    : renderer_(renderer), draws_(renderer), assets_(std::move(assets)), fonts_(fonts), rasteriser_(assets_, fonts),
      boxes_(boxBudget.bytesFor(renderer)), pictures_(pictureBudget.bytesFor(renderer)),
      texts_(textBudget.bytesFor(renderer)) {
    check(SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND));
}

template <> LruCache<BoxRaster, Stamp>& SdlCanvas::cacheOf() {
    return boxes_;
}

template <> LruCache<PictureRaster, Stamp>& SdlCanvas::cacheOf() {
    return pictures_;
}

template <> LruCache<TextRaster, Stamp>& SdlCanvas::cacheOf() {
    return texts_;
}

void SdlCanvas::draw(const engine::Stage& stage) {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // A driver may make its code for a kind of draw as that is first used, which takes as long as a frame's drawing.
    // The main screen need not have a plain fill, and nearly every panel has: one is drawn where the clear covers it.
    if (framesDrawn_ == 1) {
        const SDL_Rect pixel{0, 0, 1, 1};
        SDL_RenderFillRect(&renderer_, &pixel);
    }
    SDL_RenderClear(&renderer_);
    stage.paint(*this);
    draws_.flush();
    prepare(stage);
    spotsBefore_ = std::exchange(spotsNow_, {});
    boxes_.trim();
    pictures_.trim();
    texts_.trim();
}

void SdlCanvas::prepare(const engine::Stage& stage) {
    // The first frame is shown before anything else is done. Then each frame looks one switch deeper into what is
    // hidden, so that what lies one tap away comes first. Once that is done, a hidden label that has new words, such
    // as a price that the rules have changed, has it looked at again.
    ++framesDrawn_;
    const bool firstLook = framesDrawn_ == 2;
    const bool newWords =
        framesDrawn_ >= lastLook_ + framesBetweenLooks && !preparer_ && hiddenChanges_ != stage.hiddenChanges();
    if (firstLook || newWords) {
        preparer_.emplace(assets_, fonts_);
        hiddenChanges_ = stage.hiddenChanges();
        lastLook_ = framesDrawn_;
        switches_ = 0;
    }
    if (!preparer_) return;
    if (switches_ < deepestHidden) {
        const int switches = ++switches_;
        const std::chrono::nanoseconds start = threadTime();
        WishList wished;
        stage.paintHidden(wished, switches);
        std::erase_if(wished.wishes, [this](const Wish& wish) {
            return std::visit([this](const auto& raster) { return isCached(raster); }, wish);
        });
        preparer_->wish(std::move(wished.wishes));
        if (switches == deepestHidden) preparer_->close();
        rasterising_.work += threadTime() - start;
    }
    for (const Preparer::Made& made : preparer_->take(preparedAFrame)) keep(made);
    if (preparer_->finished()) {
        preparer_.reset();
        giveBackFreedMemory();
    }
}

/// Unless the frame has made it meanwhile, or it would push something out of the cache.
void SdlCanvas::keep(const Preparer::Made& made) {
    std::visit(
        [&](const auto& raster) {
            auto& cache = cacheOf<std::remove_cvref_t<decltype(raster)>>();
            if (cache.contains(raster) || !cache.fits(made.pixels.bytes())) return;
            cache.get(raster, [&] { return Stamp(renderer_, made.pixels); });
        },
        made.wish);
}

template <class Raster> bool SdlCanvas::isCached(const Raster& raster) {
    return cacheOf<Raster>().contains(raster);
}

template <class Raster> StampPixels SdlCanvas::rasterise(const Raster& raster) {
    const std::chrono::nanoseconds start = threadTime();
    StampPixels pixels = rasteriser_(raster);
    ++rasterising_.made;
    rasterising_.work += threadTime() - start;
    return pixels;
}

template <class Raster> const Stamp& SdlCanvas::stamp(const Raster& raster) {
    return cacheOf<Raster>().get(raster, [&] { return Stamp(renderer_, rasterise(raster)); });
}

void SdlCanvas::clip(const engine::Rect& pixels) {
    draws_.clip(snappedEdges(pixels));
}

void SdlCanvas::box(const engine::BoxStyle& style, const Placement& at) {
    const SDL_Rect pixels = pixelsOf(at);
    if (SDL_RectEmpty(&pixels)) return;

    if (at.rotation != 0) {
        stamp(wholeBox(style, at, pixels)).draw(draws_, at);
    } else if (isPlainFill(style)) {
        fill(pixels, style.top.withAlpha(style.top.alpha * at.alpha));
    } else {
        slicedBox(wholeBox(style, at, pixels), pixels, at);
    }
}

void SdlCanvas::fill(const SDL_Rect& pixels, Colour colour) {
    const SDL_Color ink = toBytes(colour);
    draws_.add(pixels, ink.a == SDL_ALPHA_OPAQUE ? pixels : SDL_Rect{}, [=, this] {
        SDL_SetRenderDrawColor(&renderer_, ink.r, ink.g, ink.b, ink.a);
        SDL_RenderFillRect(&renderer_, &pixels);
    });
}

void SdlCanvas::slicedBox(const BoxRaster& raster, const SDL_Rect& pixels, const Placement& at) {
    const BoxRaster slice = sliced(raster);
    const int end = raster.endWidth() + 1;
    const int fullWidth = raster.size.width;

    const Stamp& stamped = stamp(slice);
    const auto drawColumns = [&](int from, int count, int x, int width) {
        const SDL_Rect part{BoxRaster::margin + from, BoxRaster::margin, count, raster.size.height};
        stamped.drawPart(draws_, part, {pixels.x + x, pixels.y, width, pixels.h}, at);
    };
    if (slice.size.width == fullWidth) {
        drawColumns(0, fullWidth, 0, pixels.w);
        return;
    }
    const int shownEnd = end * pixels.w / fullWidth;
    drawColumns(0, end, 0, shownEnd);
    drawColumns(end, sliver, shownEnd, pixels.w - 2 * shownEnd);
    drawColumns(end + sliver, end, pixels.w - shownEnd, shownEnd);
}

void SdlCanvas::picture(const engine::Picture& picture, Colour tint, const Placement& at) {
    Placement turned = at;
    turned.rotation += picture.rotation;
    stamp(pictureRaster(picture, at)).draw(draws_, turned, picture.tint * tint);
}

void SdlCanvas::text(std::string_view text, const engine::TextStyle& style, const Placement& at) {
    if (text.empty()) return;
    const TextRaster raster = textRaster(text, style, at);
    const TextSpot spot{style, at.size, at.detail, snapped(at.restingCentre.x), snapped(at.restingCentre.y)};
    if (!texts_.contains(raster)) refillAt(spot, raster);
    spotsNow_.insert_or_assign(spot, raster);
    stamp(raster).draw(draws_, at);
}

/// A label whose words change from frame to frame, such as the money under an auto-clicker, keeps its texture.
void SdlCanvas::refillAt(const TextSpot& spot, const TextRaster& raster) {
    const auto before = spotsBefore_.find(spot);
    if (before == spotsBefore_.end()) return;
    std::optional<Stamp> stamp = texts_.takeUnused(before->second);
    if (!stamp) return;
    const StampPixels pixels = rasterise(raster);
    if (!stamp->refill(pixels)) stamp.emplace(renderer_, pixels);
    texts_.get(raster, [&] { return std::move(*stamp); });
}

} // namespace platform
