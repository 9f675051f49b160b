#pragma once

#include "engine/canvas.h"

// The game's look. Lengths are in the main panel's units, of which a phone shows some 770 to 860 across. A point is
// that width over the screen's width in points: about 1.9 units at 1080x1920 pixels and 400 an inch (823 units over
// 432 points), and up to 2.3 on a phone only 360 points wide.
namespace scene::theme {

using engine::BoxStyle;
using engine::Colour;
using engine::TextStyle;

inline constexpr float radius = 24;
inline constexpr float gap = 12;
inline constexpr float touch = 104; ///< The least that anything pressable measures.
inline constexpr float line = 4;    ///< Outlines.

inline constexpr Colour ink = Colour::rgb(0x14301f);
inline constexpr Colour white = Colour::rgb(0xffffff);
inline constexpr Colour forest = Colour::rgb(0x0f3d27);
inline constexpr Colour pine = Colour::rgb(0x17603a);
inline constexpr Colour leaf = Colour::rgb(0x1f8a4c);
inline constexpr Colour lime = Colour::rgb(0xc2f28a);
inline constexpr Colour gold = Colour::rgb(0xffd23f);
inline constexpr Colour cream = Colour::rgb(0xfff6dc);
inline constexpr Colour sand = Colour::rgb(0xf1e0b0);
inline constexpr Colour tan = Colour::rgb(0xd9bf82);
inline constexpr Colour bark = Colour::rgb(0x65502a);
inline constexpr Colour blood = Colour::rgb(0xa8232f);
inline constexpr Colour navy = Colour::rgb(0x101c3d);

constexpr BoxStyle flat(Colour colour, float corner = radius) {
    return {colour, colour, corner};
}
constexpr BoxStyle framed(Colour top, Colour bottom, Colour outline = ink) {
    return {top, bottom, radius, outline, line};
}
/// Stands out, to be pressed.
constexpr BoxStyle raised(std::uint32_t top, std::uint32_t bottom, std::uint32_t lip) {
    return {Colour::rgb(top), Colour::rgb(bottom), radius, ink, line, Colour::rgb(lip), 9, true};
}
/// A disc, or a pill if it is wider than high.
constexpr BoxStyle rounded(BoxStyle style) {
    style.radius = 1000;
    return style;
}

inline constexpr BoxStyle green = raised(0x6fd94f, 0x2ea84a, 0x1b7438);
inline constexpr BoxStyle yellow = raised(0xffd94f, 0xf5a623, 0xb8700f);
inline constexpr BoxStyle red = raised(0xff6f66, 0xdd3b43, 0x9c202c);
inline constexpr BoxStyle blue = raised(0x5cb8ff, 0x2b7fe0, 0x1a519f);
inline constexpr BoxStyle purple = raised(0xbd7dff, 0x8a45dd, 0x5a2a9e);
inline constexpr BoxStyle greyed = raised(0xa5b0a6, 0x808d83, 0x5b675f);
inline constexpr BoxStyle dusky = raised(0x237a49, 0x17603a, 0x0f3d27);

inline constexpr BoxStyle backdrop = flat(Colour::rgb(0x04140c).withAlpha(0.72F), 0);
inline constexpr BoxStyle sheet{leaf, pine, radius + gap, ink, line + 2, forest, 10};
inline constexpr BoxStyle card{cream, cream, radius + gap, ink, line + 2, tan, 12};
inline constexpr BoxStyle row{cream, cream, radius, ink, line - 1, tan, 6};
inline constexpr BoxStyle well = flat(forest); ///< Sunk into a sheet.
inline constexpr BoxStyle inset = flat(sand);  ///< Sunk into a card.
inline constexpr BoxStyle chip = rounded(flat(forest.withAlpha(0.88F)));
inline constexpr BoxStyle highlight{gold.withAlpha(0.18F), gold.withAlpha(0.18F), radius, Colour::rgb(0xffb400),
                                    line + 3};
inline constexpr BoxStyle track = rounded(framed(Colour::rgb(0x1c2620), Colour::rgb(0x3d4a41)));
inline constexpr BoxStyle scrollThumb = rounded(flat(lime.withAlpha(0.8F)));

/// White with a dark outline, for over pictures and colours.
constexpr TextStyle outlined(float size) {
    return {size, white, TextStyle::Weight::Black, ink, size * 0.06F + 1.8F};
}
inline constexpr TextStyle caption = outlined(26);
inline constexpr TextStyle action = outlined(34);
inline constexpr TextStyle title = outlined(46);
inline constexpr TextStyle figure = outlined(84).coloured(gold);

// Dark, for on cards.
inline constexpr TextStyle note{26, bark, TextStyle::Weight::Bold};
inline constexpr TextStyle body{30, ink, TextStyle::Weight::Bold};
inline constexpr TextStyle strong{30, ink};
inline constexpr TextStyle gain{26, pine};
inline constexpr TextStyle headline{42, pine};

/// For on a sheet's dark green.
inline constexpr TextStyle hint = note.coloured(cream);

inline constexpr float lineSpacing = 1.2F;

} // namespace scene::theme
