#include "platform/drawing/font.h"

#include "platform/drawing/bitmap.h"

#include <algorithm>

namespace platform {
namespace {

/// SDL_ttf takes whole points. At this resolution a point is an eighth of a pixel.
constexpr int pointsPerPixel = 8;
constexpr int dotsPerInch = 72 / pointsPerPixel;

} // namespace

Font::Font(const std::filesystem::path& file, float em, int outline) {
    const int points = std::max(snapped(em * pointsPerPixel), pointsPerPixel);
    font_ = own(TTF_OpenFontDPI(file.c_str(), points, dotsPerInch, dotsPerInch));
    // Hinting would make a line's width depend on the resolution.
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    TTF_SetFontOutline(font_.get(), outline);
}

int Font::width(const std::string& line) const {
    int width = 0;
    check(TTF_SizeUTF8(font_.get(), line.c_str(), &width, nullptr));
    return width;
}

Owned<SDL_Surface> Font::draw(const std::string& line, engine::Colour colour) const {
    return own(TTF_RenderUTF8_Blended(font_.get(), line.c_str(), toBytes(colour)));
}

} // namespace platform
