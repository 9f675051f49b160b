/*
 * Turns the command line into one played launch and its outcome into an exit code. The settings,
 * the save and the platform's objects are made first, then the game that uses them, then the loop
 * that runs it. Failures travel as exceptions to a single place, which reports them.
 */
#include "app/app.h"
#include "app/game_loop.h"
#include "app/options.h"
#include "platform/console_log.h"
#include "platform/display.h"
#include "platform/folders.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_device.h"
#include "platform/settings_file.h"
#include "platform/sqlite_save.h"
#include "platform/window.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr const char* title = "Leaf Mogul";

/// A file that the player names must be there; the usual one need not be.
engine::Settings loadSettings(const app::Options& options) {
    // A file from the command line wins over the usual one; the built-in defaults stand alone only
    // when neither gives a path.
    const auto file = options.settings ? options.settings : platform::defaultSettingsFile();
    return file ? platform::readSettings(*file, app::defaultSettings()) : app::defaultSettings();
}

void play(const app::Options& options) {
    const engine::Settings settings = loadSettings(options);
    const fs::path saveFile = options.save ? *options.save : platform::defaultSaveFile();
    platform::SqliteSave save(saveFile);

    const fs::path assets = platform::assetsFolder();
    const platform::Display display;
    platform::Window window(display, title, options.size, assets);
    platform::ConsoleLog log;
    platform::SdlDevice device(log);
    platform::SdlAudio audio(assets / "sounds", log);

    // The objects passed in are declared earlier and so are destroyed after the game, which keeps
    // references to them. The seed is drawn anew for each launch.
    app::App game({save, device, audio, log, settings, window.sizeInPixels(), std::random_device()()},
                  app::wallClock());
    app::GameLoop(game, window, audio).run();
    // Destroying the game commits nothing, so this call stores what changed since the last commit.
    if (!game.quit()) {
        throw std::runtime_error(fmt::format("Your latest progress could not be saved to {}.", saveFile.string()));
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        // After a request for help there are no options: nothing is played, and the exit code
        // still means success.
        if (const auto options = app::parseOptions(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Printed first: the box waits for an answer, and a script will never give one.
        std::cerr << "leaf-mogul: " << error.what() << '\n';
        platform::showErrorBox(title, error.what());
        return EXIT_FAILURE;
    }
}
