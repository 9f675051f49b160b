/*
 * Turns the score's text into pitches, notes and hits. Steps count from zero in each line, so the
 * caller adds the bar's offset.
 */
#include "notation.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

/// Each letter stands at its number of semitones above C.
constexpr std::string_view keyboard = "C D EF G A B";
// Counted from C0: four octaves, then the nine semitones from C up to A.
constexpr int semitonesToA4 = 4 * 12 + 9;
constexpr double lightForce = 0.45;

} // namespace

Hertz pitchOf(std::string_view name) {
    if (name.size() != 2 || name[0] < 'A' || name[0] > 'G' || name[1] < '0' || name[1] > '9') {
        throw std::invalid_argument(std::string(name) + " is not a note");
    }
    // "C5" gives 5 * 12 + 0 = 60, three above A4's 57, so 440 * 2^(3/12), about 523 Hz.
    const int semitones = (name[1] - '0') * 12 + static_cast<int>(keyboard.find(name[0]));
    return 440 * std::exp2((semitones - semitonesToA4) / 12.0);
}

std::vector<Note> readNotes(std::string_view line) {
    std::vector<Note> notes;
    std::istringstream words{std::string(line)};
    std::string word;
    for (int step = 0; words >> word; ++step) {
        // A "-" before any note falls through to pitchOf, which throws.
        if (word == "-" && !notes.empty()) {
            ++notes.back().steps;
        } else if (word != ".") {
            notes.push_back({.pitch = pitchOf(word), .step = step, .steps = 1});
        }
    }
    return notes;
}

std::vector<Hit> readHits(std::string_view line) {
    std::vector<Hit> hits;
    int step = 0;
    for (const char letter : line) {
        // Spaces are not skipped here as they are in readNotes.
        if (letter != '.') hits.push_back({.step = step, .force = letter == 'X' ? 1 : lightForce});
        ++step;
    }
    return hits;
}

} // namespace synth
