#pragma once

#include "engine/colour.h"
#include "game/core/keys.h"

#include <array>

namespace scene {

struct StrainLook {
    const char* drawing; ///< Its bud is in "weed/" and its tap's spark in "sparks/", both under this name.
    std::uint32_t leaves;
};

inline constexpr std::array<StrainLook, game::strainCount> strainLooks{{
    {"alaskan_thunder_funk", 0x5fcf4a},
    {"allen_og", 0xb6f03c},
    {"big_bud", 0x2fa84f},
    {"bloody_mary", 0xe03a3e},
    {"candy_floss", 0xff9ad5},
    {"frostman", 0xa8e6ff},
    {"glory_x", 0xffd23f},
    {"graph_noir", 0x59607a},
    {"haze", 0xb5c9a8},
    {"tide_whisk", 0x22c7c0},
    {"kerala_lady", 0xff7a59},
    {"kryptonite_treat", 0x2dff8f},
    {"cobaltine", 0x3566f0},
    {"punch_sun", 0xff9f1c},
    {"purple_swag", 0xb055f5},
    {"purple_urkle", 0x7a3b9c},
    {"romulan", 0x1f8f86},
    {"silver_mint_sorbet", 0xb9f5dc},
    {"white_widow", 0xf4f4f4},
}};

} // namespace scene
