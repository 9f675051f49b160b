/*
 * Makes bitmaps to fit a given room: SDL_image scales an SVG as it loads, while a glyph is drawn
 * at its font's size and then averaged down.
 */
#include "platform/drawing/pictures.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace platform {

Bitmap drawSvg(const std::filesystem::path& file, PixelSize room) {
    try {
        const Owned<SDL_RWops> stream = own(SDL_RWFromFile(file.c_str(), "rb"));
        return Bitmap(own(IMG_LoadSizedSVG_RW(stream.get(), room.width, room.height)));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("The drawing {} cannot be read: {}", file.string(), error.what()));
    }
}

Bitmap drawGlyph(const Font& font, const std::string& characters, PixelSize room) {
    const Bitmap glyph(font.draw(characters, {}));
    // Sizes compare by width, then height, so this picks the smaller.
    return glyph.shrunk(std::min(glyph.size(), fitted(glyph.size(), room)));
}

PixelSize fitted(PixelSize picture, PixelSize room) {
    const engine::Vec2 scale = room.toVec2() / picture.toVec2();
    // For 200 by 100 in 50 by 50, the scales are 0.25 and 0.5, giving 50 by 25.
    return PixelSize::nearest(picture.toVec2() * std::min(scale.x, scale.y));
}

} // namespace platform
