#pragma once

#include "engine/key.h"

// The saved keys that more than one feature uses; the others are declared where they are used.
// Names are spelt as they are in players' saves, and must stay so.
namespace game {

inline constexpr int upgradeRows = 29;
/// Each level doubles a row's price, so no game comes near this one. Far above it, a price could not be worked out.
inline constexpr int highestRowLevel = 1'000'000;
inline constexpr int topLevel = 30;
inline constexpr int perkCount = 7;
inline constexpr int strainCount = 19;

namespace keys {

using engine::AmountKey;
using engine::AmountKeys;
using engine::IntKey;
using engine::IntKeys;
using engine::StampKey;
using engine::TextKey;

inline const AmountKey gamescore{"gamescore"};           ///< The player's money.
inline const AmountKey FBIscore{"FBIscore"};             ///< Earnings that count towards raids.
inline const AmountKey levelindicate{"levelindicate"};   ///< Earnings since the last level-up.
inline const AmountKey tatalreput{"tatalreput"};         ///< Money per tap.
inline const AmountKey territorytotal{"territorytotal"}; ///< Money per second.

inline const IntKey gamelevel{"gamelevel"};
inline const IntKeys currentlevel{"currentlevel", 1, topLevel}; ///< That level's packaging is available.
inline const IntKeys tempCustBtn{"tempCustBtn", 0, 20};         ///< That step of the video ladder is done.
inline const IntKey dontreset{"dontreset"};                     ///< Packaging stays unlocked through a restart.
inline const IntKey customizeShowAdBtn{"customizeShowAdBtn"};   ///< A packaging video is on offer.
inline const IntKeys weedpart{"weedpart", 1, strainCount};      ///< That strain is worn.

inline const AmountKeys territoriesLevel{"territoriesLevel", 0, upgradeRows - 1, highestRowLevel};
inline const AmountKeys operationsLevel{"operationsLevel", 0, upgradeRows - 1, highestRowLevel};
inline const AmountKeys territoriesPrice{"territoriesPrice", 0, upgradeRows - 1};
inline const AmountKeys operationsPrice{"operationsPrice", 0, upgradeRows - 1};
inline const engine::KeyFamily<engine::OptionalAmount> reputationPrice{"reputationPrice", 0, upgradeRows - 1};
inline const IntKeys reputationlock{"reputationlock", 0, upgradeRows - 1}; ///< That dealer is unlocked.

inline const IntKey operationsunlock{"operationsunlock"}; ///< The weed farm is unlocked.
inline const AmountKey earnedvalue{"earnedvalue"};        ///< Money stored in the farm.
inline const AmountKey totalcapacity{"totalcapacity"};    ///< The most that the farm holds.
inline const AmountKey totalhrs{"totalhrs"};              ///< What the farm makes in an hour.

inline const IntKey autoclicker{"autoclicker"};                 ///< The 60-second run is on.
inline const IntKey autoclickerauto{"autoclickerauto"};         ///< The 30-second run is on.
inline const IntKey autoclickerthree{"autoclickerthree"};       ///< The double run is on.
inline const IntKey autoclickerlifeonce{"autoclickerlifeonce"}; ///< The lifetime auto-clicker is owned.

inline const IntKeys bongBarValue{"bongBarValue", 0, perkCount - 1}; ///< A perk's level.
inline const IntKeys bongPercentageValue{"bongPercentageValue", 0, perkCount - 1};
inline const IntKeys bongPriceValue{"bongPriceValue", 0, perkCount - 1};
inline const IntKey totalbongs{"totalbongs"};
inline const IntKey prestigelevel{"prestigelevel"};
inline const IntKey firstRestart{"firstRestart"}; ///< The perk menu is within reach.

inline const IntKey magicballshow{"magicballshow"};                 ///< The magic ball rests after a whole cycle.
inline const IntKey magicballshowadbuffer{"magicballshowadbuffer"}; ///< It rests between two videos.
// Its first four rewards are locked for a day once they are paid.
inline const IntKey magicautoclickActive{"magicautoclickActive"};
inline const IntKey magicmoneyterrotries{"magicmoneyterrotries"};
inline const IntKey magicmoneyperclick{"magicmoneyperclick"};
inline const IntKey magicdoublebalanceAD{"magicdoublebalanceAD"};
// Its two boosts are running.
inline const IntKey magicmoneyterrotriestwohours{"magicmoneyterrotriestwohours"};
inline const IntKey magicmoneyperclicktwohours{"magicmoneyperclicktwohours"};

inline const IntKey specialdealoffer{"specialdealoffer"};                   ///< Launches and pauses so far.
inline const IntKey specialdealofferonetime{"specialdealofferonetime"};     ///< The special deal is on offer.
inline const IntKey specialdealoffercloseonce{"specialdealoffercloseonce"}; ///< Its three days have begun.

inline const IntKey missionNexttimerbuffer{"missionNexttimerbuffer"}; ///< Seconds left before the next mission.
inline const IntKey didtutorialfinish{"didtutorialfinish"};
inline const IntKey purchasednoads{"purchasednoads"};
inline const IntKey noFbiOnpurchase{"noFbiOnpurchase"}; ///< No raid starts before the next tap.

} // namespace keys
} // namespace game
