#include "platform/drawing/font.h"

#include "platform/drawing/bitmap.h"

#include <algorithm>
#include <mutex>

namespace platform {
namespace {

/// SDL_ttf takes whole points. At this resolution a point is an eighth of a pixel.
constexpr int pointsPerPixel = 8;
constexpr int dotsPerInch = 72 / pointsPerPixel;

/// Fonts share one FreeType library, which opens and closes them one at a time.
std::mutex& libraryLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

Font::Library::Library() {
    const std::scoped_lock lock(libraryLock());
    check(TTF_Init());
}

Font::Library::Library(const Library& /*running*/) noexcept {
    const std::scoped_lock lock(libraryLock());
    TTF_Init();
}

Font::Library::~Library() {
    const std::scoped_lock lock(libraryLock());
    TTF_Quit();
}

Font::Font(const std::filesystem::path& file, float em, int outline) {
    const std::scoped_lock lock(libraryLock());
    const int points = std::max(snapped(em * pointsPerPixel), pointsPerPixel);
    font_ = own(TTF_OpenFontDPI(file.c_str(), points, dotsPerInch, dotsPerInch));
    // Hinting would make a line's width depend on the resolution.
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    TTF_SetFontOutline(font_.get(), outline);
}

Font::~Font() {
    const std::scoped_lock lock(libraryLock());
    font_.reset();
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
