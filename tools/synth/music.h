#pragma once

#include "track.h"

namespace synth {

/// The score played once through, as a seamless loop.
Track music();

} // namespace synth
