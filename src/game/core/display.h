#pragma once

#include "game/core/feature.h"

namespace game {

/// Picks the quality level by the device's memory, and the main panel's scale and icon layout by the screen's shape.
void adaptToDevice(const Context& context);

} // namespace game
