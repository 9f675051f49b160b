/*
 * Puts the run's features back to their start, empties the wallet, then refreshes labels and icon
 * and reopens purchases.
 */
#include "game/prestige/prestige_reset.h"

namespace game {

void PrestigeReset::resetGame() {
    territories.reset();
    dealers.reset();
    operations.reset();
    RowReveal::switchOn(prefs);
    levels.reset();
    farm.reset();
    raids.reset();
    wallet.empty();
    income.refreshLabels();
    missionsStart.refreshIcon();
    missions.reopenPurchasesOnce();
}

} // namespace game
