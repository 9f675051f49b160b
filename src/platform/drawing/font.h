#pragma once

#include "engine/colour.h"
#include "platform/sdl/handles.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

/// A typeface at one size, with the glyphs it has drawn so far. Lengths are in pixels. Fonts can be opened and closed
/// on any thread, and each one drawn with on one thread at a time.
class Font {
public:
    /// With an outline, the font draws that outline alone, reaching so far beyond the letters on every side.
    Font(const std::filesystem::path& file, float em, int outline = 0);
    Font(Font&&) noexcept = default;
    Font& operator=(Font&&) noexcept = default;
    ~Font();

    int width(const std::string& line) const;
    /// From the top of a drawn line down to its baseline, for a font with no outline.
    int ascent() const { return TTF_FontAscent(font_.get()); }
    Owned<SDL_Surface> draw(const std::string& line, engine::Colour colour) const;

    /// About what the tables and glyphs of an open font take.
    static std::size_t bytes() { return 400'000; }

private:
    /// SDL_ttf counts its users, and shuts down after the last.
    struct Library {
        Library();
        Library(const Library& /*running*/) noexcept;
        Library& operator=(const Library&) = default;
        ~Library();
    };

    Library library_;
    Owned<TTF_Font> font_;
};

} // namespace platform
