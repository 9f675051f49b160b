#pragma once

#include "sound.h"

#include <string_view>
#include <vector>

namespace synth {

/// Of a natural note and its octave, in equal temperament: "A4" is 440 Hz.
Hertz pitchOf(std::string_view name);

struct Note {
    Hertz pitch;
    int step;
    int steps;
};

/// Reads one word to a step: a note's name starts it, "-" holds it and "." is a rest.
std::vector<Note> readNotes(std::string_view line);

struct Hit {
    int step;
    double force;
};

/// Reads one letter to a step: "X" is a full hit, "x" a light one and "." a rest.
std::vector<Hit> readHits(std::string_view line);

} // namespace synth
