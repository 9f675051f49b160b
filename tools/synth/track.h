#pragma once

#include "sound.h"

namespace synth {

/// A stereo recording joined end to start: whatever runs past the end is heard at the beginning.
struct Track {
    explicit Track(Seconds length) : left(samplesIn(length)), right(samplesIn(length)) {}

    /// `pan` runs from -1, left, to 1, right.
    void add(const Sound& sound, Seconds start, double gain, double pan = 0);
    /// Scales both channels so that the loudest sample is `peak`.
    void normalise(double peak);

    Sound left;
    Sound right;
};

} // namespace synth
