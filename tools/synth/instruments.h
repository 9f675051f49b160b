/*
 * Renders one note or drum hit per call into a new mono sound.
 */
#pragma once

#include "sound.h"

namespace synth {

Sound bass(Hertz pitch, Seconds held);
Sound electricPiano(Hertz pitch, Seconds held);
Sound melodica(Hertz pitch, Seconds held);
Sound chime(Hertz pitch);

Sound kick();
Sound rim();
Sound shaker();

} // namespace synth
