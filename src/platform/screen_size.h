#pragma once

#include "platform/drawing/pixel_size.h"

#include <string_view>

namespace platform {

/// Reads "540x960". Throws std::runtime_error unless it is a size that a window can have.
PixelSize parseScreenSize(std::string_view text);

} // namespace platform
