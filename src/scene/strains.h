#pragma once

#include "engine/colour.h"
#include "game/core/keys.h"

#include <array>

namespace scene {

struct StrainLook {
    const char* drawing; ///< Its bud is in "weed/" and its tap's spark in "sparks/", both under this name.
    std::uint32_t leaves;
    const char* effect; ///< What its sparks look like, as its row in the wardrobe says.
};

inline constexpr std::array<StrainLook, game::strainCount> strainLooks{{
    {"alaskan_thunder_funk", 0x5fcf4a, "Clicks crackle with lightning"},
    {"allen_og", 0xb6f03c, "Clicks beam down little aliens"},
    {"big_bud", 0x2fa84f, "Clicks burst into green stars"},
    {"bloody_mary", 0xe03a3e, "Clicks splash blood-red drops"},
    {"candy_floss", 0xff9ad5, "Clicks toss out wrapped sweets"},
    {"frostman", 0xa8e6ff, "Clicks blow up a snowstorm"},
    {"glory_x", 0xffd23f, "Clicks stamp golden X's"},
    {"graph_noir", 0x59607a, "Clicks send the charts soaring"},
    {"haze", 0xb5c9a8, "Clicks puff out clouds of haze"},
    {"tide_whisk", 0x22c7c0, "Clicks make waves"},
    {"kerala_lady", 0xff7a59, "Clicks scatter blossoms"},
    {"kryptonite_treat", 0x2dff8f, "Clicks shed glowing crystals"},
    {"cobaltine", 0x3566f0, "Clicks spill blue gems"},
    {"punch_sun", 0xff9f1c, "Clicks bring out the sunshine"},
    {"purple_swag", 0xb055f5, "Clicks hand out gold crowns"},
    {"purple_urkle", 0x7a3b9c, "Clicks fling nerdy glasses"},
    {"romulan", 0x1f8f86, "Clicks spin off ringed planets"},
    {"silver_mint_sorbet", 0xb9f5dc, "Clicks scoop minty ice cream"},
    {"white_widow", 0xf4f4f4, "Clicks let loose spiders"},
}};

} // namespace scene
