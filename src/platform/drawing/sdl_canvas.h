#pragma once

#include "engine/canvas.h"
#include "engine/stage.h"
#include "platform/drawing/box_raster.h"
#include "platform/drawing/lettering.h"
#include "platform/drawing/lru_cache.h"
#include "platform/drawing/stamp.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

namespace platform {

/// Draws with an SDL renderer. Each thing is rasterised on first use, at the size it is shown, and kept for a while.
class SdlCanvas : private engine::Canvas {
public:
    /// The renderer must outlive the canvas.
    SdlCanvas(SDL_Renderer& renderer, std::filesystem::path assets, const FontFiles& fonts);

    /// One whole frame, ready to be presented.
    void draw(const engine::Stage& stage);

    /// What making rasters has cost the thread that draws, since the canvas was made. What the renderer does with them
    /// is left out.
    struct Rasterising {
        std::size_t made = 0;
        std::chrono::nanoseconds work{}; ///< Of the thread's processor time.
    };
    const Rasterising& rasterising() const { return rasterising_; }

private:
    void box(const engine::BoxStyle& style, const engine::Placement& at) override;
    void picture(const engine::Picture& picture, engine::Colour tint, const engine::Placement& at) override;
    void text(std::string_view text, const engine::TextStyle& style, const engine::Placement& at) override;
    void clip(const engine::Rect& pixels) override;

    void fill(const SDL_Rect& pixels, engine::Colour colour);
    void slicedBox(BoxRaster raster, const SDL_Rect& pixels, const engine::Placement& at);
    const Stamp& boxStamp(const BoxRaster& raster);
    StampPixels picturePixels(const engine::Picture& picture, PixelSize room) const;
    /// Counts the making in `rasterising_`.
    template <class Make> Stamp stamp(Make make);

    SDL_Renderer& renderer_;
    DrawList draws_;
    std::filesystem::path assets_;
    Font glyphFont_;
    Lettering lettering_;
    LruCache<BoxRaster, Stamp> boxes_;
    LruCache<std::pair<PixelSize, std::string>, Stamp> pictures_;
    LruCache<TextRaster, Stamp> texts_;
    Rasterising rasterising_;
};

} // namespace platform
