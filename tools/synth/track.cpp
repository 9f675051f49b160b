/*
 * Mixes sounds into a stereo buffer by summing, then rescales the finished mix.
 */
#include "track.h"

namespace synth {

void Track::add(const Sound& sound, Seconds start, double gain, double pan) {
    // The squared gains add up to gain squared, so power stays constant across the pan; centre
    // gives each side about 0.707 of gain.
    const double leftGain = gain * std::sqrt((1 - pan) / 2);
    const double rightGain = gain * std::sqrt((1 + pan) / 2);
    std::size_t at = samplesIn(start);
    for (const double sample : sound) {
        // Wrapping before each write also covers a start past the end.
        at %= left.size();
        left[at] += sample * leftGain;
        right[at] += sample * rightGain;
        ++at;
    }
}

void Track::normalise(double peak) {
    double loudest = 0;
    for (const Sound* channel : {&left, &right}) {
        for (const double sample : *channel) loudest = std::max(loudest, std::abs(sample));
    }
    for (Sound* channel : {&left, &right}) {
        for (double& sample : *channel) sample *= peak / loudest;
    }
}

} // namespace synth
