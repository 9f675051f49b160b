#pragma once

#include <array>
#include <string_view>

/// The tune, in A minor. A bar has sixteen steps; notation.h says how the lines are read.
namespace synth::score {

constexpr double beatsPerMinute = 74;
constexpr int stepsPerBeat = 4;
constexpr int stepsPerBar = 16;
/// How late every second step comes, in steps. A third would make triplets.
constexpr double swing = 0.24;

/// The piano's notes, from the lowest up. It often leaves the root to the bass.
using Chord = std::array<std::string_view, 4>;

constexpr Chord aMinor7{"G3", "C4", "E4", "A4"};
constexpr Chord cMajor7{"G3", "B3", "E4", "G4"};
constexpr Chord dMinor7{"A3", "C4", "F4", "A4"};
constexpr Chord eMinor7{"G3", "B3", "D4", "G4"};
constexpr Chord fMajor7{"A3", "C4", "E4", "A4"};
constexpr Chord gMajor6{"B3", "D4", "E4", "G4"};

/// What the drums and the piano do for one bar.
struct Groove {
    std::string_view kick;
    std::string_view rim;
    std::string_view shaker;
    std::string_view piano;
    double echo; ///< How much of the rim and the piano is sent to the echo.
};

struct Bar {
    Chord chord;
    Groove groove;
    std::string_view bass;
    std::string_view melodica;
};

// clang-format off
//                       kick                rim                 shaker              piano              echo
constexpr Groove drop  {"....X.......X...", "....X.......X...", "x.Xxx.X.x.Xxx.Xx", "..X...X...X...X.", 0.1};
constexpr Groove skip  {"....X.......X...", "....X....x..X...", "x.Xxx.Xxx.Xxx.Xx", "..X...Xx..X...Xx", 0.1};
constexpr Groove turn  {"....X.......X..x", "....X......xX.xx", "x.Xxx.X.x.XxxxX.", "..X...X...X...X.", 0.2};
constexpr Groove dub   {"....X.......X...", "............X...", "..x...x...x...xx", "..X.......X.....", 0.6};
constexpr Groove hush  {"................", "....x...........", "..x...x...x...x.", "..X...X.........", 0.7};

constexpr auto bars = std::to_array<Bar>({
    //               bass                                               melodica
    // The groove alone.
    {aMinor7, drop, "A2 -  .  A2 .  .  E2 G2 A2 -  -  .  .  .  .  . ", ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  . "},
    {dMinor7, drop, "D2 -  .  D2 .  .  F2 G2 A2 -  F2 -  D2 -  .  . ", ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  . "},
    {aMinor7, drop, "A2 -  .  A2 .  .  C3 B2 A2 -  E2 -  .  .  .  . ", ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  . "},
    {eMinor7, turn, "E2 -  .  E2 .  .  B2 -  G2 -  E2 -  .  .  G2 - ", ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  . "},

    // A: the melodica asks, and then answers.
    {aMinor7, drop, "A2 -  .  A2 .  .  E2 G2 A2 -  -  .  .  .  .  . ", ".  .  E4 G4 A4 -  -  C5 -  -  A4 -  -  -  .  . "},
    {dMinor7, drop, "D2 -  .  D2 .  .  F2 G2 A2 -  F2 -  D2 -  .  . ", ".  .  .  .  .  .  C5 D5 C5 -  A4 -  -  -  .  . "},
    {aMinor7, drop, "A2 -  .  A2 .  .  C3 B2 A2 -  E2 -  .  .  .  . ", ".  .  E4 G4 A4 -  -  E5 -  -  D5 -  C5 -  .  . "},
    {eMinor7, skip, "E2 -  .  E2 .  .  B2 -  G2 -  E2 -  .  .  G2 - ", "B4 -  -  -  -  -  .  .  .  .  .  .  .  .  .  . "},
    {aMinor7, drop, "A2 -  .  A2 .  .  E2 G2 A2 -  -  .  .  .  .  . ", ".  .  E4 G4 A4 -  -  C5 -  -  E5 -  -  -  .  . "},
    {dMinor7, drop, "D2 -  .  D2 .  .  F2 G2 A2 -  F2 -  D2 -  .  . ", "D5 -  -  C5 A4 -  -  -  .  .  .  .  .  .  .  . "},
    {eMinor7, drop, "E2 -  .  E2 .  .  B2 -  G2 -  E2 -  .  .  G2 - ", ".  .  B4 D5 B4 -  -  G4 -  -  E4 -  G4 -  .  . "},
    {aMinor7, turn, "A2 -  .  A2 .  .  E2 G2 A2 -  .  .  G2 -  E2 - ", "A4 -  -  -  -  -  .  .  .  .  .  .  .  .  .  . "},

    // B: the sun comes out, with long notes over a falling bass.
    {fMajor7, skip, "F2 -  -  F2 .  .  A2 -  C3 -  A2 -  .  .  .  . ", ".  .  .  .  C5 -  E5 -  -  -  -  -  -  -  .  . "},
    {eMinor7, skip, "E2 -  -  E2 .  .  G2 -  B2 -  G2 -  .  .  .  . ", "D5 -  -  B4 -  -  -  -  .  .  .  .  .  .  .  . "},
    {dMinor7, skip, "D2 -  -  D2 .  .  F2 -  A2 -  F2 -  .  .  D2 - ", ".  .  .  .  A4 -  C5 -  -  -  -  -  D5 -  .  . "},
    {cMajor7, drop, "C2 -  -  C2 .  .  E2 -  G2 -  -  .  .  .  E2 - ", "G4 -  -  -  -  -  .  .  .  .  .  .  .  .  .  . "},
    {fMajor7, skip, "F2 -  -  F2 .  .  A2 -  C3 -  A2 -  .  .  .  . ", ".  .  .  .  C5 -  E5 -  -  -  G5 -  E5 -  .  . "},
    {gMajor6, skip, "G2 -  -  G2 .  .  B2 -  D3 -  B2 -  G2 -  .  . ", "D5 -  -  -  -  -  .  .  .  .  .  .  .  .  .  . "},
    {dMinor7, skip, "D2 -  .  D2 .  .  F2 G2 A2 -  F2 -  D2 -  .  . ", ".  .  .  .  D5 -  C5 -  A4 -  -  -  C5 -  .  . "},
    {eMinor7, turn, "E2 -  .  E2 .  .  B2 -  G2 -  E2 -  .  .  G2 - ", "B4 -  -  G4 E4 -  -  -  .  .  .  .  .  .  .  . "},

    // A again, cut short.
    {aMinor7, drop, "A2 -  .  A2 .  .  E2 G2 A2 -  -  .  .  .  .  . ", ".  .  E4 G4 A4 -  -  C5 -  -  A4 -  -  -  .  . "},
    {dMinor7, drop, "D2 -  .  D2 .  .  F2 G2 A2 -  F2 -  D2 -  .  . ", ".  .  .  .  .  .  D5 E5 D5 -  C5 -  A4 -  .  . "},
    {eMinor7, skip, "E2 -  .  E2 .  .  B2 -  G2 -  E2 -  .  .  G2 - ", ".  .  B4 D5 B4 -  -  G4 -  -  E4 -  G4 -  .  . "},
    {aMinor7, turn, "A2 -  .  A2 .  .  C3 B2 A2 -  E2 -  .  .  .  . ", "A4 -  -  -  -  -  .  .  .  .  .  .  .  .  .  . "},

    // The band thins out and the echo takes over.
    {aMinor7, dub,  "A2 -  .  A2 .  .  E2 G2 A2 -  -  .  .  .  .  . ", ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  . "},
    {dMinor7, dub,  "D2 -  .  D2 .  .  F2 G2 A2 -  F2 -  D2 -  .  . ", ".  .  .  .  .  .  C5 A4 .  .  .  .  .  .  .  . "},
    {fMajor7, hush, "F2 -  -  -  -  -  -  -  .  .  .  .  .  .  .  . ", ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  . "},
    {eMinor7, dub,  "E2 -  -  -  -  -  .  .  .  .  .  .  E2 -  G2 - ", ".  .  .  .  .  .  G4 E4 .  .  .  .  .  .  .  . "},
});
// clang-format on

} // namespace synth::score
