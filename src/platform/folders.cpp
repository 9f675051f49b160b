/*
 * Works out where the game reads and writes its files, from environment variables, the user
 * database and the place of the program itself. Both default files go through userFolder, which
 * tries an XDG variable first and falls back on homeFolder. Nothing is cached, so a change in the
 * environment or on disk shows at the next call. Asking for the save's path may create its folder,
 * while the other lookups leave the disk as it is.
 */
#include "platform/folders.h"

#include "platform/sdl/handles.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path pathInEnvironment(const char* variable) {
    const char* const value = std::getenv(variable);
    // An unset variable gives an empty path, which is not absolute, so both callers treat unset,
    // empty and relative values alike.
    return value ? value : "";
}

/// The game's part of an XDG base directory, whose variable counts only if it holds an absolute path.
/// There is none for a user who has no home.
std::optional<fs::path> userFolder(const char* variable, const fs::path& underHome) {
    const fs::path chosen = pathInEnvironment(variable);
    // With HOME=/home/player and no XDG_DATA_HOME, the save's folder becomes
    // /home/player/.local/share/leaf-mogul.
    const fs::path base = chosen.is_absolute() ? chosen : homeFolder() / underHome;
    if (!base.is_absolute()) return {};
    return base / "leaf-mogul";
}

} // namespace

fs::path homeFolder() {
    fs::path named = pathInEnvironment("HOME");
    if (named.is_absolute()) return named;
    const passwd* const user = getpwuid(getuid());
    return user ? user->pw_dir : "";
}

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
    constexpr const char* advice = "Name a file for the save with --save.";
    const auto folder = userFolder("XDG_DATA_HOME", ".local/share");
    if (!folder) throw std::runtime_error(fmt::format("You have no home folder. {}", advice));

    std::error_code error;
    fs::create_directories(*folder, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("The folder {} cannot be made: {}. {}", folder->string(), error.message(), advice));
    }
    return *folder / "save.db";
}

std::optional<fs::path> defaultSettingsFile() {
    const auto folder = userFolder("XDG_CONFIG_HOME", ".config");
    if (!folder) return {};
    fs::path file = *folder / "settings.toml";
    // Taking the error code keeps exists from throwing, so a folder that cannot be searched counts
    // as having no settings.
    std::error_code outOfReach;
    if (!fs::exists(file, outOfReach)) return {};
    return file;
}

} // namespace platform
