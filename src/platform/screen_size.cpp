/*
 * Turns text such as 540x960 into a pixel size by cutting it at the first x and reading both sides
 * as whole decimal numbers within the window's limits.
 */
#include "platform/screen_size.h"

#include "platform/window.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <stdexcept>

namespace platform {
namespace {

std::optional<int> parseSide(std::string_view digits) {
    const char* const end = digits.data() + digits.size();
    int side = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, side);
    // Stopping before the end means stray characters: 540x960x2 fails because its height is read
    // from 960x2. Both limits are themselves allowed.
    if (error != std::errc{} || stop != end || side < Window::smallestSide || side > Window::largestSide) return {};
    return side;
}

} // namespace

PixelSize parseScreenSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<int> width = parseSide(text.substr(0, cross));
        const std::optional<int> height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::runtime_error(fmt::format("'{}' is not a size such as 540x960, with sides from {} to {}", text,
                                         Window::smallestSide, Window::largestSide));
}

} // namespace platform
