/*
 * Builds the options from the command line, creates the game and feeds it commands from a script
 * file or standard input, with the answers on standard output. The game is not launched here: the
 * script has to do that. The exit code is 0 only if no command failed.
 */
#include "platform/screen_size.h"
#include "platform/settings_file.h"
#include "playtest/commands.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

int run(int argc, char** argv) {
    playtest::Options options;
    std::string save;
    std::string settings;
    std::string screen;
    std::string script;

    CLI::App line("Plays Leaf Mogul without a window, on virtual time.");
    line.add_option("--save", save, "The save file; without it the save is in memory")->type_name("FILE");
    line.add_option("--settings", settings, "The settings file")->type_name("FILE");
    line.add_option("--seed", options.seed, "Seeds the random source")->type_name("N");
    line.add_option("--screen", screen, "The screen's size in pixels")->type_name("WxH");
    line.add_option("script", script, "The commands; without it they come from standard input")
        ->check(CLI::ExistingFile);
    // On bad arguments, or a request for help, this macro returns from run with the parser's own
    // exit code.
    CLI11_PARSE(line, argc, argv);

    if (!save.empty()) options.save = save;
    if (!settings.empty()) options.settings = platform::readSettings(settings, options.settings);
    if (!screen.empty()) {
        const auto [width, height] = platform::parseScreenSize(screen);
        options.screen = {static_cast<float>(width), static_cast<float>(height)};
    }

    playtest::Playtest game(options);
    std::ifstream file(script);
    // With no script named the file fails to open too, which is fine, as standard input is read
    // then.
    if (!script.empty() && !file) throw std::runtime_error("cannot read " + script);
    return runScript(game, script.empty() ? std::cin : file, std::cout) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        // Errors of single commands are answered by runScript. What arrives here came from the
        // setup, and goes to standard error to keep the answers apart.
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
