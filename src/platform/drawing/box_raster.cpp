#include "platform/drawing/box_raster.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using engine::Colour;
using engine::Vec2;

/// In units, from the edge of the face.
constexpr float glossInset = 4;
/// The share of the face's height that the gloss reaches down to.
constexpr float glossDepth = 0.48F;
constexpr float glossAtTop = 0.34F;
constexpr float glossAtBottom = 0.1F;

/// In pixels, y down.
struct RoundedRect {
    Vec2 min;
    Vec2 max;
    float radius;

    RoundedRect inset(float by) const { return {min + Vec2{by, by}, max - Vec2{by, by}, std::max(radius - by, 0.F)}; }
    RoundedRect raised(float by) const { return {min - Vec2{0, by}, max - Vec2{0, by}, radius}; }

    /// How much of the pixel around a point is inside, judged by the point's distance from the edge.
    float coverage(Vec2 point) const {
        const Vec2 half = (max - min) * 0.5F;
        const float corner = std::min({radius, half.x, half.y});
        const Vec2 fromMiddle = point - (min + half);
        const float x = std::abs(fromMiddle.x) - half.x + corner;
        const float y = std::abs(fromMiddle.y) - half.y + corner;
        const float beyond = (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - corner;
        return std::clamp(0.5F - beyond, 0.F, 1.F);
    }
};

/// A band is a whole number of pixels thick, so that its straight edges are crisp, and it never vanishes.
float thickness(float units, float detail) {
    return units > 0 ? std::max(std::round(units * detail), 1.F) : 0;
}

float cornerRadius(const BoxRaster& box) {
    return std::min(box.style.radius * box.detail, static_cast<float>(std::min(box.size.width, box.size.height)) / 2);
}

/// How far a height has come from one level down to another, from 0 to 1.
float progress(float y, float from, float to) {
    return to > from ? std::clamp((y - from) / (to - from), 0.F, 1.F) : 0;
}

/// The shapes of a box, each within the one before.
class BoxShapes {
public:
    explicit BoxShapes(const BoxRaster& box)
        : style_(box.style), outer_{{}, box.size.toVec2(), cornerRadius(box)},
          inner_(outer_.inset(thickness(style_.outlineWidth, box.detail))),
          aboveLip_(inner_.raised(thickness(style_.lipHeight, box.detail))),
          clearOfEdge_(inner_.inset(thickness(glossInset, box.detail))), gloss_(clearOfEdge_) {
        gloss_.max.y = std::round(std::lerp(inner_.min.y, aboveLip_.max.y, glossDepth));
    }

    /// Every part of a pixel belongs to one band alone, so nothing shows through a translucent face.
    Bitmap::Pixel pixelAt(Vec2 point) const {
        const float inner = inner_.coverage(point);
        const float face = std::min(inner, aboveLip_.coverage(point));
        const float shine = style_.gloss ? face * shineAt(point) : 0;
        const float down = progress(point.y, inner_.min.y, aboveLip_.max.y);

        ColourMix mix;
        mix.add(style_.outline, outer_.coverage(point) - inner);
        mix.add(style_.lip, inner - face);
        mix.add(style_.top, (face - shine) * (1 - down));
        mix.add(style_.bottom, (face - shine) * down);
        mix.add(Colour::rgb(0xFFFFFF), shine);
        return mix.pixel();
    }

private:
    float shineAt(Vec2 point) const {
        const float strength = std::lerp(glossAtTop, glossAtBottom, progress(point.y, gloss_.min.y, gloss_.max.y));
        return strength * std::min(gloss_.coverage(point), clearOfEdge_.coverage(point));
    }

    engine::BoxStyle style_;
    RoundedRect outer_;
    RoundedRect inner_;
    RoundedRect aboveLip_;
    RoundedRect clearOfEdge_;
    RoundedRect gloss_;
};

} // namespace

int BoxRaster::endWidth() const {
    const float bands = thickness(style.outlineWidth, detail) + thickness(glossInset, detail);
    return static_cast<int>(std::ceil(std::max(cornerRadius(*this), bands)));
}

Bitmap BoxRaster::draw() const {
    const BoxShapes shapes(*this);
    Bitmap bitmap(PixelSize{size.width + 2 * margin, size.height + 2 * margin});
    for (int y = 0; y < size.height; ++y) {
        const std::span<Bitmap::Pixel> row = bitmap.row(y + margin).subspan(margin, size.width);
        for (int x = 0; x < (size.width + 1) / 2; ++x) {
            const Vec2 middle{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
            row[x] = row[size.width - 1 - x] = shapes.pixelAt(middle);
        }
    }
    return bitmap;
}

} // namespace platform
