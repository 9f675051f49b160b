#include "instruments.h"

#include <initializer_list>

namespace synth {
namespace {

/// A tone built from the levels of its first few harmonics, which leaves nothing high enough to alias.
double harmonics(double cycles, std::initializer_list<double> levels) {
    double sum = 0;
    int number = 1;
    for (const double level : levels) sum += level * sine(cycles * number++);
    return sum;
}

} // namespace

Sound bass(Hertz pitch, Seconds held) {
    return render({.attack = 0.012, .hold = 0.8 * held, .release = 0.06}, [=](Seconds t) {
        // The overtones are what carries the line on small speakers.
        const double overtones = harmonics(pitch * t, {0, 0.45, 0.2, 0.07});
        return (sine(pitch * t) + overtones * decay(t, 0.5)) * decay(t, 1.1);
    });
}

Sound electricPiano(Hertz pitch, Seconds held) {
    return render({.attack = 0.006, .hold = held, .release = 0.12}, [=](Seconds t) {
        // The tone bends its own phase: bright as the hammer lands, mellow soon after.
        const double bark = (0.1 + 0.2 * decay(t, 0.07)) * sine(pitch * t);
        return sine(pitch * t + bark) * decay(t, 0.25);
    });
}

Sound melodica(Hertz pitch, Seconds held) {
    return render({.attack = 0.04, .hold = 0.8 * held, .release = 0.13}, [=](Seconds t) {
        // Each note is scooped up from just below, and only the long ones get as far as the vibrato.
        const double vibrato = 0.00012 * pitch * rise(t - 0.25, 0.4) * sine(4.9 * t);
        const double cycles = glide(t, 0.988 * pitch, pitch, 0.03) + vibrato;
        return harmonics(cycles, {1, 0.4, 0.42, 0.14, 0.13, 0.04, 0.025}) * decay(t, 1.8);
    });
}

Sound chime(Hertz pitch) {
    return render({.attack = 0.003, .hold = 0.3, .release = 0.4}, [=](Seconds t) {
        return sine(pitch * t) * decay(t, 0.3) + 0.2 * sine(3 * pitch * t) * decay(t, 0.08);
    });
}

Sound kick() {
    return render({.attack = 0.002, .hold = 0.12, .release = 0.12},
                  [](Seconds t) { return sine(glide(t, 150, 55, 0.022)) * decay(t, 0.08); });
}

Sound rim() {
    Noise stick(1200, 5000);
    return render({.attack = 0.0007, .hold = 0.04, .release = 0.04}, [&](Seconds t) {
        const double shell = sine(440 * t) * decay(t, 0.014);
        const double hoop = 0.6 * sine(1180 * t) * decay(t, 0.009) + 0.35 * sine(1790 * t) * decay(t, 0.007);
        return shell + hoop + 2 * stick() * decay(t, 0.007);
    });
}

Sound shaker() {
    Noise beads(5000, 7000);
    return render({.attack = 0.014, .release = 0.09}, [&](Seconds t) { return 4 * beads() * decay(t, 0.035); });
}

} // namespace synth
