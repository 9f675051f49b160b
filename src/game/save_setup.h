#pragma once

#include "game/features.h"

// The one-time steps that write a new game's save, or bring that of an earlier version up to date.
namespace game {

/// The farm's first values and the stamps of all clocks, which must be there before the first catch-up.
void runTimerSteps(Features& game);

/// Seeds the first run, and then runs every migration that the save has not had.
void seedAndMigrate(Features& game);

} // namespace game
