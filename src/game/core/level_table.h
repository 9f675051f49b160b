#pragma once

#include <array>
#include <string_view>

namespace game {

/// The earnings that it takes, during the level before, to reach each level from 2 to 30.
// clang-format off
inline constexpr auto levelThresholds = std::to_array<std::string_view>({
    "10000",                         // 2
    "70000",                         // 3
    "560000",                        // 4
    "4480000",                       // 5
    "35840000",                      // 6
    "286720000",                     // 7
    "2293760000",                    // 8
    "18350080000",                   // 9
    "146800640000",                  // 10
    "1174405120000",                 // 11
    "9395240960000",                 // 12
    "75161927680000",                // 13
    "601295421440000",               // 14
    "4810363371520000",              // 15
    "38482906972160000",             // 16
    "307863255777280000",            // 17
    "2462906046218240000",           // 18
    "19703248369745920000",          // 19
    "157625986957967360000",         // 20
    "1261007895663738880000",        // 21
    "10088063165309911040000",       // 22
    "80704505322479288320000",       // 23
    "92233720368547758070000",       // 24
    "737869762948382064560000",      // 25
    "5902958103587056516480000",     // 26
    "47223664828696452131840000",    // 27
    "377789318629571617064720000",   // 28
    "3022314549036572936437760000",  // 29
    "24178516392292583491502080000", // 30
});
// clang-format on

/// Each level past 30 takes ten to this power.
inline constexpr int endlessLevelZeros = 36;

/// The levels whose packaging a video can unlock ahead of time, one to each step of the ladder.
inline constexpr std::array videoLadder{3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25};
inline constexpr int ladderSteps = videoLadder.size();

/// The scale at which the level bar is full.
inline constexpr int fullLevelBar = 375;

} // namespace game
