#pragma once

#include "scene/widgets/basics.h"

namespace scene {

inline constexpr Vec2 packetSize{480, 640};

/// The packet's four layers, under the names by which the rules dress them. They begin with each family's first item.
void addPacketLook(Node& parent);

/// A second packet that wears whatever the first does.
void addPacketReflection(Node& parent);

} // namespace scene
