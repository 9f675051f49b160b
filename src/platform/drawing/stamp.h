#pragma once

#include "engine/canvas.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/draw_list.h"

#include <cstddef>
#include <optional>

namespace platform {

/// Whether a thing stands upright at the scale it was rasterised for, so that its pixels can go on the screen's own.
bool atRest(const engine::Placement& at);

/// A bitmap made ready for a renderer, which any thread can do: its edges bled, and the part that hides what lies
/// beneath it measured.
struct StampPixels {
    /// Both in pixels at the placement's detail: how far the bitmap's middle lies from the placement's, y down, and the
    /// size it is shown at, if that is not its own.
    StampPixels(Bitmap bitmap, engine::Vec2 offset = {}, std::optional<PixelSize> size = {});

    /// What the texture will take.
    std::size_t bytes() const;

    Bitmap bitmap;
    engine::Vec2 offset;
    PixelSize size;
    SDL_Rect solid; ///< In the bitmap's own pixels.
    bool opaque;
};

/// A bitmap that the renderer has taken, ready to be drawn any number of times. It must last until the lists that
/// it was drawn into are flushed.
class Stamp {
public:
    Stamp(SDL_Renderer& renderer, const StampPixels& pixels);

    void draw(DrawList& list, const engine::Placement& at, engine::Colour tint = {}) const;
    /// Stretches a part of the bitmap over whole pixels of the screen.
    void drawPart(DrawList& list, const SDL_Rect& part, const SDL_Rect& pixels, const engine::Placement& at,
                  engine::Colour tint = {}) const;

    std::size_t bytes() const { return bytes_; }
    /// Puts pixels of the same size and format in place of its own, keeping the texture. Returns whether it could.
    bool refill(const StampPixels& pixels);

private:
    SDL_Rect solidPixels(const SDL_Rect& part, const engine::Rect& area, SDL_Color ink) const;
    void setInk(SDL_Color ink) const;
    void setFilter(const engine::Placement& at) const;

    SDL_Renderer& renderer_;
    Owned<SDL_Texture> texture_;
    engine::Vec2 offset_;
    PixelSize size_;
    SDL_Rect whole_; ///< This and the next are in the bitmap's own pixels.
    SDL_Rect solid_;
    std::size_t bytes_;
    bool opaque_;
    bool enlarged_;
};

} // namespace platform
