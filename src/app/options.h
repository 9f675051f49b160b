#pragma once

#include "platform/drawing/pixel_size.h"

#include <filesystem>
#include <optional>

namespace app {

/// What the command line says. Whatever it leaves out has a default.
struct Options {
    std::optional<platform::PixelSize> size;
    std::optional<std::filesystem::path> save;
    std::optional<std::filesystem::path> settings;
};

/// Gives nothing if help was asked for and has been printed. Throws std::runtime_error for a bad command line.
std::optional<Options> parseOptions(int argc, const char* const* argv);

} // namespace app
