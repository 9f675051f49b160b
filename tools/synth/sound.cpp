#include "sound.h"

namespace synth {

LowPass::LowPass(Hertz cutoff) : rate_(1 - std::exp(-2 * std::numbers::pi * cutoff / sampleRate)) {}

double LowPass::operator()(double input) {
    // Averaging two neighbours removes the very top of the range, where the poles alone level off.
    first_ += rate_ * ((input + previous_) / 2 - first_);
    previous_ = input;
    second_ += rate_ * (first_ - second_);
    return second_;
}

double wobble(std::minstd_rand& generator) {
    return 2 * static_cast<double>(generator()) / std::minstd_rand::max() - 1;
}

double Noise::operator()() {
    const double white = wobble(generator_);
    return steeper_(top_(white - below_(white)));
}

} // namespace synth
