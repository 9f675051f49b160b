#pragma once

#include "engine/prefs.h"
#include "game/core/amounts.h"
#include "game/core/keys.h"

// What the perks, the magic ball's boosts and the store's doublings add to an income.
namespace game {

namespace perk {
enum Index { perTap, farmCollection, farmProduction, perSecond, cityPrices, dealerPrices, growPlacePrices };

inline constexpr int topLevel = 4;
inline constexpr int percentPerLevel = 5;
} // namespace perk

inline constexpr int boostPercent = 25;

/// The perk's share of an amount, once the perk has a level.
inline Amount perkBonus(const engine::Prefs& prefs, perk::Index which, const Amount& amount) {
    if (prefs.get(keys::bongBarValue[which]) < 1) return 0;
    return percentOf(amount, prefs.get(keys::bongPercentageValue[which]));
}

inline Amount boostBonus(const engine::Prefs& prefs, engine::IntKey boost, const Amount& amount) {
    return prefs.isSet(boost) ? percentOf(amount, boostPercent) : 0;
}

inline void doubleAmount(engine::Prefs& prefs, engine::AmountKey key) {
    prefs.set(key, prefs.get(key) * 2);
}

/// The percent that goes with a perk's level.
inline int perkLevelPercent(const engine::Prefs& prefs, perk::Index which) {
    const int level = prefs.get(keys::bongBarValue[which]);
    return level >= 1 && level <= perk::topLevel ? level * perk::percentPerLevel : 0;
}

} // namespace game
