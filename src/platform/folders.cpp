#include "platform/folders.h"

#include "platform/sdl/handles.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path pathInEnvironment(const char* variable) {
    const char* const value = std::getenv(variable);
    return value ? value : "";
}

/// The game's part of an XDG base directory, whose variable counts only if it holds an absolute path.
fs::path userFolder(const char* variable, const fs::path& underHome) {
    const fs::path chosen = pathInEnvironment(variable);
    return (chosen.is_absolute() ? chosen : pathInEnvironment("HOME") / underHome) / "leaf-mogul";
}

} // namespace

fs::path assetsFolder() {
    const fs::path programFolder = own(SDL_GetBasePath()).get();
    fs::path built = programFolder / "assets";
    if (fs::is_directory(built)) return built;
    fs::path installed = (programFolder / INSTALLED_ASSETS).lexically_normal();
    if (fs::is_directory(installed)) return installed;
    throw std::runtime_error(
        fmt::format("The game's drawings and sounds are in neither {} nor {}.", built.string(), installed.string()));
}

fs::path defaultSaveFile() {
    const fs::path folder = userFolder("XDG_DATA_HOME", ".local/share");
    fs::create_directories(folder);
    return folder / "save.db";
}

fs::path defaultSettingsFile() {
    return userFolder("XDG_CONFIG_HOME", ".config") / "settings.toml";
}

} // namespace platform
