/*
 * Uploads finished bitmaps as SDL textures and queues their drawing. StampPixels does what needs
 * no renderer, and Stamp then takes the result over. Drawing only adds a lambda to the list, with
 * the pixels it may touch and those it hides; tint, blending and filter are set on the texture
 * when that lambda runs. The lambda holds the stamp's address, so a stamp must neither move nor go
 * before the list is flushed.
 */
#include "platform/drawing/stamp.h"

#include "platform/drawing/pixel_rect.h"

#include <cmath>
#include <utility>

namespace platform {
namespace {

using engine::Vec2;

/// What a texture takes in the driver besides its pixels. It keeps a cache from filling with thousands of tiny ones.
constexpr std::size_t textureOverhead = 4096;

// Shown at scale 3, a raster made at detail 2 is stretched by 1.5.
Vec2 stretchOf(const engine::Placement& at) {
    return at.scale / Vec2{at.detail, at.detail};
}

SDL_Color inkOf(engine::Colour tint, const engine::Placement& at) {
    return toBytes(tint.withAlpha(tint.alpha * at.alpha));
}

// Adding the absolute parts of the turned width and height gives the upright box around them: 100
// by 20 at 90 degrees becomes 20 by 100.
SDL_Rect reachWhenTurned(Vec2 centre, Vec2 size, float degrees) {
    const Vec2 across = engine::rotated({size.x, 0}, degrees);
    const Vec2 down = engine::rotated({0, size.y}, degrees);
    const Vec2 extent{std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
    return grown(snappedEdges(engine::Rect::around(centre, extent)), 1);
}

} // namespace

bool atRest(const engine::Placement& at) {
    // Even over 4096 pixels, so small a stretch adds up to less than half a pixel.
    constexpr float tolerance = 1e-4F;
    const Vec2 stretch = stretchOf(at);
    return at.rotation == 0 && std::abs(stretch.x - 1) < tolerance && std::abs(stretch.y - 1) < tolerance;
}

// The parameter is moved from first, so the later initialisers must read the member, which has to
// stay declared before them.
StampPixels::StampPixels(Bitmap bitmap, Vec2 offset, std::optional<PixelSize> size)
    : bitmap(std::move(bitmap)), offset(offset), size(size.value_or(this->bitmap.size())),
      // Filtering lets the neighbours into the outermost pixels.
      solid(grown(this->bitmap.solidArea(), -1)), opaque(this->bitmap.opaque()) {
    this->bitmap.bleedEdges();
}

std::size_t StampPixels::bytes() const {
    return textureOverhead + bitmap.row(0).size_bytes() * static_cast<std::size_t>(bitmap.size().height);
}

Stamp::Stamp(SDL_Renderer& renderer, const StampPixels& pixels)
    : renderer_(renderer), texture_(own(SDL_CreateTextureFromSurface(&renderer, pixels.bitmap.surface()))),
      offset_(pixels.offset), size_(pixels.size), whole_(pixels.bitmap.area()), solid_(pixels.solid),
      bytes_(pixels.bytes()), opaque_(pixels.opaque), enlarged_(size_ != pixels.bitmap.size()) {}

// The fields change only once the upload has succeeded. On false the caller has to make a new
// stamp, as SdlCanvas::refillAt does.
bool Stamp::refill(const StampPixels& pixels) {
    SDL_Surface* const surface = pixels.bitmap.surface();
    Uint32 format = 0;
    PixelSize size{};
    if (SDL_QueryTexture(texture_.get(), &format, nullptr, &size.width, &size.height) != 0 ||
        format != surface->format->format || size != pixels.bitmap.size() ||
        SDL_UpdateTexture(texture_.get(), nullptr, surface->pixels, surface->pitch) != 0) {
        return false;
    }
    // whole_ and bytes_ can stay, since they follow from the bitmap's size and format, which
    // match.
    offset_ = pixels.offset;
    size_ = pixels.size;
    solid_ = pixels.solid;
    opaque_ = pixels.opaque;
    enlarged_ = size_ != size;
    return true;
}

void Stamp::draw(DrawList& list, const engine::Placement& at, engine::Colour tint) const {
    if (atRest(at)) {
        const Vec2 corner = at.centre + offset_ - size_.toVec2() * 0.5F;
        drawPart(list, whole_, {snapped(corner.x), snapped(corner.y), size_.width, size_.height}, at, tint);
        return;
    }
    // With y down, angles run the other way.
    const float clockwise = -at.rotation;
    const Vec2 size = size_.toVec2() * stretchOf(at);
    // The offset turns along with the thing, so a cropped bitmap swings around the placement's
    // centre and not its own.
    const Vec2 centre = at.centre + rotated(offset_ * stretchOf(at), clockwise);
    const engine::Rect area = engine::Rect::around(centre, size);
    const SDL_Color ink = inkOf(tint, at);
    // An upright rectangle cannot describe a turned solid part, so a turned stamp claims to hide
    // nothing.
    const SDL_Rect solid = clockwise == 0 ? solidPixels(whole_, area, ink) : SDL_Rect{};
    list.add(reachWhenTurned(centre, size, clockwise), solid, [=, this] {
        setInk(ink);
        setFilter(at);
        const SDL_FRect unturned{area.min.x, area.min.y, size.x, size.y};
        SDL_RenderCopyExF(&renderer_, texture_.get(), nullptr, &unturned, clockwise, nullptr, SDL_FLIP_NONE);
    });
}

// The rectangle is used as given: the placement supplies only alpha and the choice of filter, and
// its rotation is ignored.
void Stamp::drawPart(DrawList& list, const SDL_Rect& part, const SDL_Rect& pixels, const engine::Placement& at,
                     engine::Colour tint) const {
    const SDL_Color ink = inkOf(tint, at);
    list.add(pixels, solidPixels(part, edgesOf(pixels), ink), [=, this] {
        setInk(ink);
        setFilter(at);
        SDL_RenderCopy(&renderer_, texture_.get(), &part, &pixels);
    });
}

/// The pixels of the screen that a part hides entirely when it is stretched over an area.
SDL_Rect Stamp::solidPixels(const SDL_Rect& part, const engine::Rect& area, SDL_Color ink) const {
    if (ink.a != SDL_ALPHA_OPAQUE) return {};
    const engine::Rect from = edgesOf(part);
    // With a part from 0 to 10 stretched over 100 to 120, the point 3 lands on 106.
    const auto toScreen = [&](Vec2 point) {
        return area.min + (point - from.min) / (from.max - from.min) * (area.max - area.min);
    };
    const engine::Rect solid = edgesOf(overlap(solid_, part));
    return snappedEdges({toScreen(solid.min), toScreen(solid.max)});
}

void Stamp::setInk(SDL_Color ink) const {
    // Plain copying gives the same result as blending only if neither the bitmap nor the ink lets
    // anything through.
    const bool covers = opaque_ && ink.a == SDL_ALPHA_OPAQUE;
    SDL_SetTextureBlendMode(texture_.get(), covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture_.get(), ink.r, ink.g, ink.b);
    SDL_SetTextureAlphaMod(texture_.get(), ink.a);
}

/// At rest there is nothing to smooth, and without a graphics card smoothing doubles the cost of a pixel.
void Stamp::setFilter(const engine::Placement& at) const {
    // A picture rasterised smaller than its room is stretched even at rest, which the placement
    // alone does not show.
    const SDL_ScaleMode wanted = atRest(at) && !enlarged_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    // Starting from the wanted mode means that a failed query leaves the filter alone.
    SDL_ScaleMode current = wanted;
    SDL_GetTextureScaleMode(texture_.get(), &current);
    if (current == wanted) return;
    // Unlike the ink, the filter would also reach back to the draws that are still queued.
    SDL_RenderFlush(&renderer_);
    SDL_SetTextureScaleMode(texture_.get(), wanted);
}

} // namespace platform
