#pragma once

#include "track.h"

namespace synth {

/// Adds the reverberation of a soft-walled room to a loop, carrying it across the join.
void addRoom(Track& loop, double gain);

} // namespace synth
