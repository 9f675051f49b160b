#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace synth {

using Seconds = double;
using Hertz = double;

/// One channel of samples; full scale is -1 to 1.
using Sound = std::vector<double>;

constexpr int sampleRate = 44100;

inline std::size_t samplesIn(Seconds time) {
    return static_cast<std::size_t>(std::lround(time * sampleRate));
}

inline double sine(double cycles) {
    return std::sin(2 * std::numbers::pi * cycles);
}

/// Eases from 0 up to 1 over `length`, and stays there.
inline double rise(Seconds t, Seconds length) {
    const double x = std::clamp(t / length, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// Falls from 1, to about a third with every `lifetime`.
inline double decay(Seconds t, Seconds lifetime) {
    return std::exp(-t / lifetime);
}

/// The cycles completed by a tone that starts at `from` and settles on `to`.
inline double glide(Seconds t, Hertz from, Hertz to, Seconds lifetime) {
    return to * t + (from - to) * lifetime * (1 - decay(t, lifetime));
}

/// Every sound fades in and out, so that none clicks at either end.
struct Envelope {
    Seconds attack;
    Seconds hold = 0;
    Seconds release;
};

/// Samples `wave`, a function of time, under the envelope.
Sound render(const Envelope& envelope, auto wave) {
    const Seconds length = envelope.attack + envelope.hold + envelope.release;
    Sound sound(samplesIn(length));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const Seconds t = static_cast<double>(i) / sampleRate;
        sound[i] = wave(t) * rise(t, envelope.attack) * rise(length - t, envelope.release);
    }
    return sound;
}

/// Two poles, with no resonance.
class LowPass {
public:
    explicit LowPass(Hertz cutoff);

    double operator()(double input);

private:
    double rate_;
    double previous_ = 0;
    double first_ = 0;
    double second_ = 0;
};

/// From -1 to 1. The standard distributions differ from one library to the next; this does not.
double wobble(std::minstd_rand& generator);

/// Noise between two frequencies, the same on every run.
class Noise {
public:
    Noise(Hertz low, Hertz high) : below_(low), top_(high), steeper_(high) {}

    double operator()();

private:
    std::minstd_rand generator_;
    LowPass below_;
    LowPass top_;
    LowPass steeper_;
};

} // namespace synth
