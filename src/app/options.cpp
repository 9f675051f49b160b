#include "app/options.h"

#include "platform/window.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace app {
namespace {

using platform::Window;

std::optional<int> parseSide(std::string_view digits) {
    const char* const end = digits.data() + digits.size();
    int side = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, side);
    if (error != std::errc{} || stop != end || side < Window::smallestSide || side > Window::largestSide) return {};
    return side;
}

platform::PixelSize parseSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<int> width = parseSide(text.substr(0, cross));
        const std::optional<int> height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw CLI::ValidationError("--size", fmt::format("'{}' is not a size such as 540x960, with sides from {} to {}",
                                                     text, Window::smallestSide, Window::largestSide));
}

} // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Leaf Mogul: tap a packet, build an empire.", "leaf-mogul");
    const auto addOption = [&](const char* name, const char* value, const char* help, auto store) {
        parser.add_option_function<std::string>(name, store, help)->type_name(value);
    };
    addOption("--size", "WxH", "The size of the window; by default 9:16, fitting the display",
              [&](const std::string& text) { options.size = parseSize(text); });
    addOption("--save", "FILE", "The save; by default leaf-mogul/save.db in your data folder",
              [&](const std::string& file) { options.save = file; });
    addOption("--settings", "FILE", "The settings; by default leaf-mogul/settings.toml in your configuration folder",
              [&](const std::string& file) { options.settings = file; });

    try {
        parser.parse(argc, argv);
        return options;
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return {};
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{}. See --help.", error.what()));
    }
}

} // namespace app
