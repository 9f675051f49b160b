#pragma once

#include "engine/colour.h"
#include "platform/drawing/pixel_size.h"
#include "platform/sdl/handles.h"

#include <cstddef>
#include <span>

namespace platform {

SDL_Color toBytes(engine::Colour colour);

/// A picture in memory. Its colours are not multiplied by alpha, since the software renderer can blend no other kind.
class Bitmap {
public:
    /// In the order that renderers take without converting.
    struct Pixel {
        Uint8 blue;
        Uint8 green;
        Uint8 red;
        Uint8 alpha;
    };

    /// Wholly transparent.
    explicit Bitmap(PixelSize size);
    explicit Bitmap(Owned<SDL_Surface> surface);

    PixelSize size() const { return {surface_->w, surface_->h}; }
    SDL_Rect area() const { return {0, 0, surface_->w, surface_->h}; }
    SDL_Surface* surface() const { return surface_.get(); }
    std::span<Pixel> row(int y) const {
        const auto width = static_cast<std::size_t>(surface_->w);
        return {reinterpret_cast<Pixel*>(static_cast<Uint8*>(surface_->pixels) + std::ptrdiff_t{y} * surface_->pitch),
                width};
    }

    /// The last row and column do not count: a drawing seldom ends on a whole pixel.
    bool opaque() const;
    /// The smallest rectangle outside which every pixel is transparent.
    SDL_Rect inkedArea() const;
    /// The largest rectangle across the middle column in which every pixel is opaque.
    SDL_Rect solidArea() const;
    Bitmap cropped(const SDL_Rect& part) const;
    /// Each new pixel is the average of the area it covers.
    Bitmap shrunk(PixelSize to) const;
    /// Gives the transparent pixels along an edge the colour beside them, which would otherwise be filtered to a dark
    /// fringe when the picture is turned or scaled.
    void bleedEdges();

private:
    Owned<SDL_Surface> surface_;
};

/// Mixes colours by how much of a pixel each one covers.
class ColourMix {
public:
    void add(engine::Colour colour, float share) {
        const float weight = colour.alpha * share;
        red_ += colour.red * weight;
        green_ += colour.green * weight;
        blue_ += colour.blue * weight;
        alpha_ += weight;
    }
    Bitmap::Pixel pixel() const;

private:
    float red_ = 0;
    float green_ = 0;
    float blue_ = 0;
    float alpha_ = 0;
};

} // namespace platform
