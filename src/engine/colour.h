/*
 * Holds a colour as four floats, opaque white by default.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// Each channel runs from 0 to 1.
struct Colour {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    friend auto operator<=>(const Colour&, const Colour&) = default;

    // Reads 0xRRGGBB and ignores higher bits: 0xFF8000 gives red 1, green 128/255 or about 0.502,
    // blue 0.
    static constexpr Colour rgb(std::uint32_t hex) {
        const auto channel = [hex](unsigned shift) { return static_cast<float>((hex >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }
    constexpr Colour withAlpha(float opacity) const { return {red, green, blue, opacity}; }
};

} // namespace engine
