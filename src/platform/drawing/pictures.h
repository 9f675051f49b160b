#pragma once

#include "platform/drawing/bitmap.h"
#include "platform/drawing/font.h"

#include <filesystem>
#include <string>

namespace platform {

/// An SVG file, as large as fits the room without being distorted. Throws std::runtime_error naming the file.
Bitmap drawSvg(const std::filesystem::path& file, PixelSize room);

/// The same for a colour glyph, except that it never comes out larger than the font holds it.
Bitmap drawGlyph(const Font& font, const std::string& characters, PixelSize room);

/// The size that a picture has when it is made as large as fits the room.
PixelSize fitted(PixelSize picture, PixelSize room);

} // namespace platform
