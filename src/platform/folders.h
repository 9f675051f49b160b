#pragma once

#include <filesystem>
#include <optional>

namespace platform {

/// HOME if it holds an absolute path, else the one that the system's user database names. Empty for a user who has
/// none.
std::filesystem::path homeFolder();

/// The drawings and sounds, of a build or of an installed copy. Throws std::runtime_error if they are missing.
std::filesystem::path assetsFolder();

/// In the user's data folder, which is created if need be. Throws std::runtime_error if it cannot be.
std::filesystem::path defaultSaveFile();
/// In the user's configuration folder. None if it is not there, or the folder is out of reach.
std::optional<std::filesystem::path> defaultSettingsFile();

} // namespace platform
