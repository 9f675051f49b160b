#include "effects.h"

#include "instruments.h"
#include "notation.h"

#include <array>

namespace synth {
namespace {

struct Cue {
    Seconds start;
    Hertz pitch;
    double gain;
    double pan;
};

/// Uneven, as water is, and climbing as the pull gets harder.
constexpr auto bubbles = std::to_array<Cue>({
    {0.26, 250, 0.55, -0.2},
    {0.35, 330, 0.70, 0.1},
    {0.41, 280, 0.60, -0.1},
    {0.50, 390, 0.80, 0.2},
    {0.56, 310, 0.65, -0.2},
    {0.61, 450, 0.70, 0.1},
    {0.69, 370, 0.60, -0.1},
    {0.75, 520, 0.45, 0.2},
});

/// The wheel rasps over the flint, one tooth at a time.
Sound flint() {
    Noise rasp(1800, 5500);
    return render({.attack = 0.002, .hold = 0.03, .release = 0.03}, [&](Seconds t) {
        const double teeth = 0.6 + 0.4 * sine(110 * t);
        return 3 * rasp() * teeth + 0.3 * sine(2100 * t) * decay(t, 0.006);
    });
}

Sound flame() {
    Noise gas(250, 1400);
    return render({.attack = 0.03, .release = 0.4}, [&](Seconds) { return 4 * gas(); });
}

/// A bubble's note rises as it nears the surface.
Sound bubble(Hertz pitch) {
    return render({.attack = 0.004, .hold = 0.04, .release = 0.05},
                  [=](Seconds t) { return sine(glide(t, pitch, 2.4 * pitch, 0.08)) * decay(t, 0.035); });
}

/// The hiss of the lips dies away before the breath does.
Sound puff() {
    Noise lips(1200, 3500);
    Noise breath(400, 1300);
    return render({.attack = 0.18, .hold = 0.1, .release = 0.9},
                  [&](Seconds t) { return 2 * lips() * decay(t, 0.35) + 5 * breath(); });
}

} // namespace

Track tap() {
    // It settles on the music's key note, and dies away so fast that even a tap every frame hardly piles up.
    const Hertz pitch = pitchOf("A4");
    const Sound pop = render({.attack = 0.0015, .hold = 0.02, .release = 0.03}, [=](Seconds t) {
        const double cycles = glide(t, 1.8 * pitch, pitch, 0.004);
        return (sine(cycles) + 0.35 * sine(cycles / 2)) * decay(t, 0.0075);
    });
    Track track(0.055);
    track.add(pop, 0, 1);
    track.normalise(0.3);
    return track;
}

Track toke() {
    Track track(2.2);
    track.add(flint(), 0, 0.5, 0.2);
    track.add(flame(), 0.05, 0.25, 0.2);
    for (const Cue& cue : bubbles) track.add(bubble(cue.pitch), cue.start, cue.gain, cue.pan);
    track.add(puff(), 0.85, 0.4);
    track.add(chime(pitchOf("A5")), 1.25, 0.24, -0.3);
    track.add(chime(pitchOf("C6")), 1.36, 0.22, 0);
    track.add(chime(pitchOf("E6")), 1.47, 0.2, 0.3);
    track.normalise(0.4);
    return track;
}

} // namespace synth
