#pragma once

#include "game/core/keys.h"

#include <array>

// A colour glyph to each row of the three upgrade panels, in the order of the rules' tables.
namespace scene {

using RowPictures = std::array<const char*, game::upgradeRows>;

// clang-format off
/// New York has its statue, since its flag is taken by San Francisco.
inline constexpr RowPictures cityPictures{
    "🇷🇺", "🇨🇷", "🇬🇧", "🇨🇺", "🇬🇷", "🇯🇵", "🇺🇸", "🇨🇦", "🇯🇲", "🇮🇪", "🗽", "🇮🇳", "🇩🇪", "🇮🇩", "🇩🇰",
    "🇧🇴", "🇫🇮", "🇧🇩", "🇮🇹", "🇲🇽", "🇳🇵", "🇵🇰", "🇪🇸", "🇹🇭", "🇪🇬", "🇵🇭", "🇻🇪", "🇹🇳", "🇸🇴",
};

inline constexpr RowPictures dealerPictures{
    "🧑‍🎓", "🥴", "🧘", "🤓", "🏃", "🧑‍🚀", "🚴", "🤡", "😏", "🥸", "🤠", "🧑‍🎤", "👨‍💼", "🕵️", "🧑‍🌾",
    "👩‍🔬", "😎", "👩‍💻", "👴", "🧐", "🤑", "🤵", "👩‍💼", "🧑‍✈️", "🧙", "👷", "🤴", "🧛", "🦹",
};

inline constexpr RowPictures growPlacePictures{
    "🚗", "🛖", "🚪", "🗝️", "🏢", "🏕️", "🏨", "🕳️", "🌳", "🚐", "🏘️", "🏠", "🏡", "📦", "🏭",
    "🏖️", "🏰", "🏛️", "🚜", "☢️", "🏬", "🚇", "🏝️", "🏙️", "🏯", "🪖", "🏦", "🌐", "🚀",
};
// clang-format on

} // namespace scene
