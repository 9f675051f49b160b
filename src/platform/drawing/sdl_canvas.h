#pragma once

#include "engine/canvas.h"
#include "engine/stage.h"
#include "platform/drawing/box_raster.h"
#include "platform/drawing/lru_cache.h"
#include "platform/drawing/preparer.h"
#include "platform/drawing/rasteriser.h"
#include "platform/drawing/stamp.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace platform {

/// Draws with an SDL renderer. Each thing is rasterised at the size it is shown, and kept for a while. After the first
/// frame, what is hidden is rasterised ahead on a thread of its own, so that it is ready when it is shown; what is
/// shown before its turn is rasterised at once.
class SdlCanvas : private engine::Canvas {
public:
    /// The renderer must outlive the canvas.
    SdlCanvas(SDL_Renderer& renderer, std::filesystem::path assets, const FontFiles& fonts);

    /// One whole frame, ready to be presented.
    void draw(const engine::Stage& stage);

    /// What making rasters has cost the thread that draws, since the canvas was made. What the renderer does with them
    /// is left out, and so is all that is made ahead.
    struct Rasterising {
        std::size_t made = 0;
        std::chrono::nanoseconds work{}; ///< Of the thread's processor time.
    };
    const Rasterising& rasterising() const { return rasterising_; }
    /// Whether all that was rasterised ahead is ready to be drawn.
    bool prepared() const { return framesDrawn_ > 1 && !preparer_; }

private:
    void box(const engine::BoxStyle& style, const engine::Placement& at) override;
    void picture(const engine::Picture& picture, engine::Colour tint, const engine::Placement& at) override;
    void text(std::string_view text, const engine::TextStyle& style, const engine::Placement& at) override;
    void clip(const engine::Rect& pixels) override;

    void fill(const SDL_Rect& pixels, engine::Colour colour);
    void slicedBox(const BoxRaster& raster, const SDL_Rect& pixels, const engine::Placement& at);
    /// From the cache, or made at once and counted in `rasterising_`.
    template <class Raster> const Stamp& stamp(const Raster& raster);
    template <class Raster> StampPixels rasterise(const Raster& raster);
    template <class Raster> LruCache<Raster, Stamp>& cacheOf();
    template <class Raster> bool isCached(const Raster& raster);
    /// After a frame: starts rasterising ahead, or keeps some of what is ready.
    void prepare(const engine::Stage& stage);
    void keep(const Preparer::Made& made);

    /// Where a label lies, and how it looks.
    using TextSpot = std::tuple<engine::TextStyle, engine::Vec2, float, int, int>;
    void refillAt(const TextSpot& spot, const TextRaster& raster);

    SDL_Renderer& renderer_;
    DrawList draws_;
    std::filesystem::path assets_;
    FontFiles fonts_;
    Rasteriser rasteriser_;
    LruCache<BoxRaster, Stamp> boxes_;
    LruCache<PictureRaster, Stamp> pictures_;
    LruCache<TextRaster, Stamp> texts_;
    Rasterising rasterising_;
    /// What the labels showed in the last frame, and what they show in this one.
    std::map<TextSpot, TextRaster> spotsBefore_;
    std::map<TextSpot, TextRaster> spotsNow_;
    std::size_t framesDrawn_ = 0;
    int switches_ = 0;                 ///< How deep the walk of what is hidden has gone.
    std::size_t hiddenChanges_ = 0;    ///< Those of the stage that the walk has seen.
    std::size_t lastLook_ = 0;         ///< The frame in which the last walk began.
    std::optional<Preparer> preparer_; ///< Last: its thread stops before anything that it reads is gone.
};

} // namespace platform
