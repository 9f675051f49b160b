#pragma once

#include "engine/settings.h"

#include <filesystem>

namespace platform {

/// Lays a TOML file over the defaults, whose tables hold the keys that are allowed.
/// Throws std::runtime_error, naming the file and the line.
engine::Settings readSettings(const std::filesystem::path& file, engine::Settings defaults);

} // namespace platform
