#pragma once

#include "whole/player.h"

/// Answers and closes whatever is open, until only the main screen is left. On the way it sits through the tutorial,
/// pays a raid's penalty and claims a finished mission. Throws if there is no way back.
void returnToMainScreen(Player& player);

/// The same, and then makes sure that taps on the packet pay.
void returnToPayingPacket(Player& player);
