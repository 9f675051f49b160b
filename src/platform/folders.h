#pragma once

#include <filesystem>

namespace platform {

/// The drawings and sounds, of a build or of an installed copy. Throws std::runtime_error if they are missing.
std::filesystem::path assetsFolder();

/// In the user's data folder, which is created if need be.
std::filesystem::path defaultSaveFile();
/// In the user's configuration folder. It need not exist.
std::filesystem::path defaultSettingsFile();

} // namespace platform
