#pragma once

#include <filesystem>

namespace platform {

struct FontFiles {
    std::filesystem::path bold;
    std::filesystem::path black;
    std::filesystem::path colourGlyphs;
};

/// Asks the system for exactly the game's fonts. If one is missing, throws std::runtime_error saying what to install.
FontFiles findFonts();

} // namespace platform
