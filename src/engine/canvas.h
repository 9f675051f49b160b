#pragma once

#include "engine/colour.h"
#include "engine/geometry.h"

#include <string>
#include <string_view>

namespace engine {

/// A rounded box. From the outside in: the outline, a darker lip along the bottom, and the face. Lengths are in units.
struct BoxStyle {
    Colour top;    ///< The face runs from this colour at its top
    Colour bottom; ///< to this one at its bottom.
    float radius = 0;
    Colour outline = {};
    float outlineWidth = 0;
    Colour lip = {};
    float lipHeight = 0;
    /// A pale highlight over the upper part of the face.
    bool gloss = false;

    friend auto operator<=>(const BoxStyle&, const BoxStyle&) = default;
};

struct TextStyle {
    enum class Weight { Bold, Black };
    enum class Align { Left, Centre, Right };

    float size = 0; ///< The height of an em, in units.
    Colour colour;
    Weight weight = Weight::Black;
    Colour outline = {};
    float outlineWidth = 0;
    Align align = Align::Centre;

    friend auto operator<=>(const TextStyle&, const TextStyle&) = default;

    constexpr TextStyle aligned(Align side) const {
        TextStyle style = *this;
        style.align = side;
        return style;
    }
    constexpr TextStyle coloured(Colour ink) const {
        TextStyle style = *this;
        style.colour = ink;
        return style;
    }
};

struct Picture {
    enum class Kind { Drawing, Glyph };

    Kind kind = Kind::Drawing;
    /// A drawing's path in the assets without ".svg", or the characters of one colour glyph.
    std::string source;
    Colour tint = {};
    float rotation = 0;
};

/// Where a thing is drawn. Pixels count from the top left corner.
struct Placement {
    Vec2 centre;        ///< Pixels.
    Vec2 size;          ///< Units.
    Vec2 scale;         ///< Pixels per unit.
    float rotation = 0; ///< Degrees, counter-clockwise, about the centre.
    float alpha = 1;
    /// Pixels per unit to rasterise at. It is the scale for a thing at rest, and holds still through animations.
    float detail = 1;
    /// Pixels. Where the centre comes to when the animations of scale around the thing have ended.
    Vec2 restingCentre = centre;
};

/// What a platform draws on.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void box(const BoxStyle& style, const Placement& at) = 0;
    /// As large as fits the placement without being distorted. `tint` is on top of the picture's own.
    virtual void picture(const Picture& picture, Colour tint, const Placement& at) = 0;
    /// Wrapped and shrunk as far as it takes to fit the placement, and centred in its height.
    virtual void text(std::string_view text, const TextStyle& style, const Placement& at) = 0;
    /// Nothing is drawn outside these pixels until the next call.
    virtual void clip(const Rect& pixels) = 0;
};

} // namespace engine
