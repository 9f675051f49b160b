#include "platform/drawing/lettering.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using engine::TextStyle;

constexpr std::size_t fontBudget = 6'000'000;

/// In pixels. Text is measured at this one size, so that it breaks into the same lines on every screen.
constexpr float measuringEm = 256;
/// In pixels. SDL_ttf puts each letter on a whole pixel, which spaces small text unevenly. Below this size, text is
/// drawn several times as large and then shrunk.
constexpr float evenEm = 36;

// Lato's proportions, in ems from the baseline.
constexpr float capitalHeight = 0.72F;
constexpr float highestReach = 0.98F;
constexpr float lowestReach = 0.24F;

/// The share of the spare width that lies to the left of a line.
float leftShare(TextStyle::Align align) {
    switch (align) {
    case TextStyle::Align::Left: return 0;
    case TextStyle::Align::Right: return 1;
    default: return 0.5F;
    }
}

int roundedUp(float pixels) {
    return static_cast<int>(std::ceil(pixels));
}

/// Where the lines of a block go, in pixels of the finished bitmap. Every baseline lies on a whole one.
struct Ruling {
    float em;
    int margin; ///< Room for the outline.

    int baseline(std::size_t line) const {
        return margin + roundedUp(highestReach * em) + snapped(static_cast<float>(line) * TextLayout::lineSpacing * em);
    }
    int height(std::size_t lines) const { return baseline(lines - 1) + roundedUp(lowestReach * em) + margin; }
    /// Halfway between the top of the first line's capitals and the last baseline: where the eye puts the middle.
    float middle(std::size_t lines) const {
        return (static_cast<float>(baseline(0) + baseline(lines - 1)) - capitalHeight * em) / 2;
    }
};

void fillWithClear(Bitmap& bitmap, engine::Colour colour) {
    const SDL_Color bytes = toBytes(colour);
    SDL_Surface* const surface = bitmap.surface();
    check(SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, bytes.r, bytes.g, bytes.b, 0)));
}

} // namespace

Lettering::Lettering(FontFiles files) : files_(std::move(files)), fonts_(fontBudget) {}

const Font& Lettering::font(Weight weight, float em, int outline) {
    return fonts_.get({weight, em, outline},
                      [&] { return Font(weight == Weight::Bold ? files_.bold : files_.black, em, outline); });
}

TextLayout Lettering::layOut(const TextRaster& raster) {
    const Font& gauge = font(raster.style.weight, measuringEm);
    return fitText(raster.text, raster.style.size, raster.box,
                   [&](const std::string& text) { return static_cast<float>(gauge.width(text)) / measuringEm; });
}

Lettering::Block Lettering::draw(const TextRaster& raster) {
    fonts_.trim();
    const TextStyle& style = raster.style;
    const TextLayout layout = layOut(raster);
    const std::vector<std::string>& lines = layout.lines;

    const float em = layout.em * raster.detail;
    const float outline = style.outlineWidth * em / style.size;
    const Ruling ruling{em, roundedUp(outline) + 1};

    const int zoom = roundedUp(evenEm / std::max(em, 1.F));
    const float zoomedEm = em * static_cast<float>(zoom);
    const int zoomedOutline = snapped(outline * static_cast<float>(zoom));
    const Font& letters = font(style.weight, zoomedEm);

    std::vector<int> widths(lines.size());
    std::ranges::transform(lines, widths.begin(), [&](const std::string& line) { return letters.width(line); });
    const int textWidth = std::ranges::max(widths) / zoom + 1;
    const PixelSize size{textWidth + 2 * ruling.margin, ruling.height(lines.size())};

    Bitmap sheet(PixelSize{size.width * zoom, size.height * zoom});
    const auto print = [&](const Font& with, engine::Colour colour, int overhang) {
        for (std::size_t line = 0; line < lines.size(); ++line) {
            if (widths[line] == 0) continue;
            const int indent = snapped(static_cast<float>(textWidth * zoom - widths[line]) * leftShare(style.align));
            const int top = ruling.baseline(line) * zoom - letters.ascent();
            SDL_Rect at{ruling.margin * zoom + indent - overhang, top - overhang, 0, 0};
            check(SDL_BlitSurface(with.draw(lines[line], colour).get(), nullptr, sheet.surface(), &at));
        }
    };
    // Blending mixes in the colour beneath, however transparent that is.
    fillWithClear(sheet, zoomedOutline > 0 ? style.outline : style.colour);
    if (zoomedOutline > 0) print(font(style.weight, zoomedEm, zoomedOutline), style.outline, zoomedOutline);
    print(letters, style.colour, 0);

    const float spareWidth = raster.box.x * raster.detail - static_cast<float>(textWidth);
    return {zoom == 1 ? std::move(sheet) : sheet.shrunk(size),
            {spareWidth * (leftShare(style.align) - 0.5F), size.toVec2().y / 2 - ruling.middle(lines.size())}};
}

} // namespace platform
