#pragma once

#include "whole/player.h"

#include <cstdint>

/// Does that many things at random, and now and then finds the way back to the packet. Throws as soon as something
/// that must always hold does not.
void shake(Player& player, std::uint32_t seed, int actions);
