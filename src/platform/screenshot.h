#pragma once

#include "engine/stage.h"

#include <filesystem>

namespace platform {

/// Draws the stage as the window would, at its screen size, with no display. Throws std::runtime_error.
void saveScreenshot(const engine::Stage& stage, const std::filesystem::path& png);

} // namespace platform
