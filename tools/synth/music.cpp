#include "music.h"

#include "instruments.h"
#include "notation.h"
#include "room.h"
#include "score.h"

#include <iterator>

namespace synth {
namespace {

constexpr Seconds stepLength = 60 / score::beatsPerMinute / score::stepsPerBeat;
constexpr Seconds barLength = score::stepsPerBar * stepLength;
constexpr Seconds loopLength = std::size(score::bars) * barLength;

/// Leaves headroom for the effects that play over the music.
constexpr double peak = 0.35;
constexpr double roomGain = 0.13;

/// Where an instrument sits in the mix.
struct Seat {
    double gain;
    double pan;
};

constexpr Seat bassSeat{.gain = 0.5, .pan = 0};
constexpr Seat kickSeat{.gain = 0.7, .pan = 0};
constexpr Seat rimSeat{.gain = 0.3, .pan = 0.1};
constexpr Seat shakerSeat{.gain = 0.15, .pan = 0.45};
constexpr Seat pianoSeat{.gain = 0.17, .pan = -0.3};
constexpr Seat melodicaSeat{.gain = 0.22, .pan = 0.15};

constexpr Seconds chopLength = 0.06;
/// From one finger of a chord to the next.
constexpr Seconds chordRoll = 0.004;
constexpr double melodicaEcho = 0.3;

constexpr int echoRepeats = 5;
/// An odd number, so that the repeats fall between the beats.
constexpr int echoSteps = 3;
constexpr double echoFeedback = 0.5;
constexpr Hertz echoCutoff = 2600;
constexpr double echoPan = 0.7;

/// Steps count from the start of the loop.
Seconds timeOf(int step) {
    return (step + (step % 2) * score::swing) * stepLength;
}

Seconds lengthOf(const Note& note) {
    return timeOf(note.step + note.steps) - timeOf(note.step);
}

/// A short chord, rolled from the bottom up.
Sound chop(const score::Chord& chord) {
    Sound sum;
    std::size_t start = 0;
    for (const std::string_view name : chord) {
        const Sound note = electricPiano(pitchOf(name), chopLength);
        sum.resize(start + note.size());
        for (std::size_t i = 0; i < note.size(); ++i) sum[start + i] += note[i];
        start += samplesIn(chordRoll);
    }
    return sum;
}

/// Plays the score into a track, one part of one bar at a time.
class Band {
public:
    explicit Band(Track& track) : track_(track) {}

    void playLowEnd(const score::Bar& bar, int firstStep) {
        for (const Note& note : readNotes(bar.bass)) {
            play(bass(note.pitch, lengthOf(note)), bassSeat, firstStep + note.step, touch());
        }
        for (const Hit& hit : readHits(bar.groove.kick)) play(kick(), kickSeat, firstStep + hit.step, hit.force);
    }

    void playPercussion(const score::Groove& groove, int firstStep) {
        for (const Hit& hit : readHits(groove.rim)) {
            play(rim(), rimSeat, firstStep + hit.step, hit.force * touch());
            echo(rim(), rimSeat, firstStep + hit.step, hit.force * groove.echo);
        }
        for (const Hit& hit : readHits(groove.shaker)) {
            play(shaker(), shakerSeat, firstStep + hit.step, hit.force * touch());
        }
    }

    void playPiano(const score::Bar& bar, int firstStep) {
        const Sound chord = chop(bar.chord);
        for (const Hit& hit : readHits(bar.groove.piano)) {
            play(chord, pianoSeat, firstStep + hit.step, hit.force * touch());
            echo(chord, pianoSeat, firstStep + hit.step, hit.force * bar.groove.echo);
        }
    }

    void playMelodica(const score::Bar& bar, int firstStep) {
        for (const Note& note : readNotes(bar.melodica)) {
            const Sound sound = melodica(note.pitch, lengthOf(note));
            play(sound, melodicaSeat, firstStep + note.step, touch());
            echo(sound, melodicaSeat, firstStep + note.step, melodicaEcho);
        }
    }

private:
    /// No hand plays two notes with quite the same force.
    double touch() { return 1 + 0.1 * wobble(generator_); }

    void play(const Sound& sound, const Seat& seat, int step, double force) {
        track_.add(sound, timeOf(step), force * seat.gain, seat.pan);
    }

    /// Each repeat is quieter and duller than the last, and comes from the other side.
    void echo(Sound sound, const Seat& seat, int step, double force) {
        for (int repeat = 1; repeat <= echoRepeats; ++repeat) {
            LowPass tape(echoCutoff);
            for (double& sample : sound) sample = tape(sample);
            play(sound, {.gain = seat.gain, .pan = repeat % 2 ? echoPan : -echoPan}, step + repeat * echoSteps, force);
            force *= echoFeedback;
        }
    }

    Track& track_;
    std::minstd_rand generator_;
};

} // namespace

Track music() {
    Track loop(loopLength);
    Band band(loop);
    for (int step = 0; const score::Bar& bar : score::bars) {
        band.playPercussion(bar.groove, step);
        band.playPiano(bar, step);
        band.playMelodica(bar, step);
        step += score::stepsPerBar;
    }
    addRoom(loop, roomGain);
    // The bass and the kick go in afterwards: the room would only muddy them.
    for (int step = 0; const score::Bar& bar : score::bars) {
        band.playLowEnd(bar, step);
        step += score::stepsPerBar;
    }
    loop.normalise(peak);
    return loop;
}

} // namespace synth
