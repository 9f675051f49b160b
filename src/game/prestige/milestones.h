#pragma once

#include <array>

namespace game {

/// A sum of money at which the player may restart for bongs, once per save.
struct Milestone {
    int button; ///< Its number among the restart buttons, from 1. Its keys carry the same number.
    int targetZeros;
    int bongs;
};

inline constexpr int restartButtons = 36;

/// Together they pay exactly what all levels of all perks cost.
inline constexpr auto milestones = std::to_array<Milestone>({
    {35, 12, 10},
    {20, 15, 15},
    {5, 18, 20},
    {26, 21, 25},
    {11, 24, 30},
    {32, 27, 40},
    {17, 30, 45},
    {2, 33, 50},
    {23, 36, 55},
    {1, 38, 60},
});

} // namespace game
