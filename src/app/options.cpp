/*
 * Reads the command line into optional values, leaving those not given empty so that the caller
 * can choose the defaults.
 */
#include "app/options.h"

#include "platform/screen_size.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace app {

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Leaf Mogul: tap a packet, build an empire.", "leaf-mogul");
    // The parser keeps each store function and runs it during the parse. These functions write to
    // the local options by reference, so the parse must happen before this function returns.
    const auto addOption = [&](const char* name, const char* value, const char* help, auto store) {
        parser.add_option_function<std::string>(name, store, help)->type_name(value);
    };
    addOption("--size", "WxH", "The size of the window; by default 9:16, fitting the display",
              [&](const std::string& text) { options.size = platform::parseScreenSize(text); });
    addOption("--save", "FILE", "The save; by default leaf-mogul/save.db in your data folder",
              [&](const std::string& file) { options.save = file; });
    addOption("--settings", "FILE", "The settings; by default leaf-mogul/settings.toml in your configuration folder",
              [&](const std::string& file) { options.settings = file; });

    try {
        parser.parse(argc, argv);
        // The catch for help must stay ahead of the general one: a call for help is itself a
        // ParseError and would otherwise be reported as a failure.
        return options;
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return {};
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{}. See --help.", error.what()));
    }
}

} // namespace app
