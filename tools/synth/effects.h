#pragma once

#include "track.h"

namespace synth {

/// The pop of a packet being tapped.
Track tap();
/// A lighter, a bong, a long puff and a chime.
Track toke();

} // namespace synth
