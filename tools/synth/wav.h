#pragma once

#include "track.h"

#include <filesystem>

namespace synth {

/// Writes 16-bit stereo, and throws if it cannot.
void writeWav(const std::filesystem::path& path, const Track& track);

} // namespace synth
