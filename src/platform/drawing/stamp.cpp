#include "platform/drawing/stamp.h"

#include <cmath>

namespace platform {
namespace {

using engine::Vec2;

/// What a texture takes in the driver besides its pixels. It keeps a cache from filling with thousands of tiny ones.
constexpr std::size_t textureOverhead = 4096;

Vec2 stretchOf(const engine::Placement& at) {
    return at.scale / Vec2{at.detail, at.detail};
}

} // namespace

bool atRest(const engine::Placement& at) {
    constexpr float tolerance = 1e-4F;
    const Vec2 stretch = stretchOf(at);
    return at.rotation == 0 && std::abs(stretch.x - 1) < tolerance && std::abs(stretch.y - 1) < tolerance;
}

Stamp::Stamp(SDL_Renderer& renderer, Bitmap bitmap, Vec2 offset, std::optional<PixelSize> size)
    : renderer_(renderer), offset_(offset), size_(size.value_or(bitmap.size())),
      bytes_(textureOverhead + bitmap.row(0).size_bytes() * static_cast<std::size_t>(bitmap.size().height)),
      opaque_(bitmap.opaque()), enlarged_(size_ != bitmap.size()) {
    bitmap.bleedEdges();
    texture_ = own(SDL_CreateTextureFromSurface(&renderer, bitmap.surface()));
}

void Stamp::draw(const engine::Placement& at, engine::Colour tint) const {
    setInk(tint, at.alpha);
    setFilter(at);
    if (atRest(at)) {
        const Vec2 corner = at.centre + offset_ - size_.toVec2() * 0.5F;
        const SDL_Rect pixels{snapped(corner.x), snapped(corner.y), size_.width, size_.height};
        SDL_RenderCopy(&renderer_, texture_.get(), nullptr, &pixels);
        return;
    }
    // With y down, angles run the other way.
    const float clockwise = -at.rotation;
    const Vec2 size = size_.toVec2() * stretchOf(at);
    const Vec2 corner = at.centre + rotated(offset_ * stretchOf(at), clockwise) - size * 0.5F;
    const SDL_FRect area{corner.x, corner.y, size.x, size.y};
    SDL_RenderCopyExF(&renderer_, texture_.get(), nullptr, &area, clockwise, nullptr, SDL_FLIP_NONE);
}

void Stamp::drawPart(const SDL_Rect& part, const SDL_Rect& pixels, const engine::Placement& at) const {
    setInk({}, at.alpha);
    setFilter(at);
    SDL_RenderCopy(&renderer_, texture_.get(), &part, &pixels);
}

void Stamp::setInk(engine::Colour tint, float alpha) const {
    const SDL_Color ink = toBytes(tint.withAlpha(tint.alpha * alpha));
    const bool covers = opaque_ && ink.a == SDL_ALPHA_OPAQUE;
    SDL_SetTextureBlendMode(texture_.get(), covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture_.get(), ink.r, ink.g, ink.b);
    SDL_SetTextureAlphaMod(texture_.get(), ink.a);
}

/// At rest there is nothing to smooth, and without a graphics card smoothing doubles the cost of a pixel.
void Stamp::setFilter(const engine::Placement& at) const {
    const SDL_ScaleMode wanted = atRest(at) && !enlarged_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current = wanted;
    SDL_GetTextureScaleMode(texture_.get(), &current);
    if (current == wanted) return;
    // Unlike the ink, the filter would also reach back to the draws that are still queued.
    SDL_RenderFlush(&renderer_);
    SDL_SetTextureScaleMode(texture_.get(), wanted);
}

} // namespace platform
