/*
 * Renders two effects and the music loop, and writes each as a WAV file into the directory named
 * by the only argument.
 */
#include "effects.h"
#include "music.h"
#include "wav.h"

#include <cstdlib>
#include <exception>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: synth OUTDIR\n";
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path directory = argv[1];
        std::filesystem::create_directories(directory);
        synth::writeWav(directory / "weedclick.wav", synth::tap());
        synth::writeWav(directory / "smokeweeed.wav", synth::toke());
        synth::writeWav(directory / "music.wav", synth::music());
    } catch (const std::exception& error) {
        // A malformed note in the score ends up here, after both effects are written.
        std::cerr << "synth: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
