#include "room.h"

#include <initializer_list>

namespace synth {
namespace {

/// By then a reflection has lost 60 dB.
constexpr Seconds ringTime = 1.5;
constexpr Hertz wallCutoff = 3000;
/// Of a reflection, the part that each scattering smears out in time.
constexpr double diffusion = 0.6;

/// Sound bouncing between two walls, `gap` samples there and back.
void addReflections(Sound& wet, const Sound& dry, std::size_t gap) {
    const double feedback = std::pow(0.001, static_cast<double>(gap) / sampleRate / ringTime);
    LowPass wall(wallCutoff);
    Sound air(gap);
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double& travelling = air[i % gap];
        const double heard = wall(travelling);
        travelling = dry[i] + feedback * heard;
        wet[i] += heard;
    }
}

/// An all-pass filter: it thickens the reflections and leaves their tone alone.
void scatter(Sound& wet, std::size_t gap) {
    Sound air(gap);
    for (std::size_t i = 0; i < wet.size(); ++i) {
        double& travelling = air[i % gap];
        const double heard = travelling - diffusion * wet[i];
        travelling = wet[i] + diffusion * heard;
        wet[i] = heard;
    }
}

void reverberate(Sound& channel, double gain, std::initializer_list<std::size_t> gaps) {
    // The room hears the end of the loop first, so it is already ringing when the beginning comes round.
    const std::size_t runUp = samplesIn(2 * ringTime);
    Sound dry(channel.end() - static_cast<std::ptrdiff_t>(runUp), channel.end());
    dry.insert(dry.end(), channel.begin(), channel.end());

    Sound wet(dry.size());
    for (const std::size_t gap : gaps) addReflections(wet, dry, gap);
    scatter(wet, 479);
    scatter(wet, 163);
    for (std::size_t i = 0; i < channel.size(); ++i) channel[i] += gain * wet[runUp + i];
}

} // namespace

void addRoom(Track& loop, double gain) {
    // Prime gaps favour no one pitch, and giving each ear its own makes the room wide.
    reverberate(loop.left, gain, {1327, 1613, 1907, 2243});
    reverberate(loop.right, gain, {1409, 1693, 1997, 2153});
}

} // namespace synth
