/*
 * Runs the cities on the shared upgrade track, where each purchase adds its benefit to the total
 * income. A second saved set of first benefits takes part in every doubling, so a restart brings
 * back the doubled amounts and not those of the table.
 */
#include "game/upgrades/territories.h"

#include "game/upgrades/cities.h"

namespace game {
namespace keys {
const AmountKeys territoriesPriceBong{"territoriesPriceBong", 0, upgradeRows - 1};
const AmountKeys territoriesBenifit{"territoriesBenifit", 0, upgradeRows - 1};
const AmountKeys doubleterritoriesBenifit{"doubleterritoriesBenifit", 0, upgradeRows - 1};
} // namespace keys

Territories::Territories(const Context& context, const PurchaseUses& uses)
    : UpgradeTrack(context, uses,
                   {cities, keys::territoriesPrice, keys::territoriesPriceBong, keys::territoriesBenifit,
                    keys::territoriesLevel, "territories", RowReveal::ofCities}) {}

void Territories::seedCities() {
    seed();
    // This writes the table's amounts, so calling it later would discard any doubling of the
    // restart benefits.
    seedRestartBenefits();
    prefs_.set(keys::territorytotal, 0);
}

void Territories::seedRestartBenefits() {
    for (int row = 0; row < upgradeRows; ++row) {
        prefs_.set(keys::doubleterritoriesBenifit[row], decimal(cities[row].firstBenefit));
    }
}

void Territories::reset() {
    resetRows();
    // This has to follow `resetRows`, which has just written the table's first benefits. After one
    // doubling, a city listed with 100 restarts at 200.
    for (int row = 0; row < upgradeRows; ++row) {
        prefs_.set(keys::territoriesBenifit[row], prefs_.get(keys::doubleterritoriesBenifit[row]));
    }
    prefs_.set(keys::territorytotal, 0);
    // The prices come last, since they are worked out from the levels that were just cleared.
    territoriesPlayerperfs();
}

void Territories::doubleIncome() {
    for (const auto key : keys::territoriesBenifit) doubleAmount(prefs_, key);
    for (const auto key : keys::doubleterritoriesBenifit) doubleAmount(prefs_, key);
    doubleAmount(prefs_, keys::territorytotal);
    uses().income.commonlabelterritoryvalues();
}

void Territories::credit(int row, int level, const Amount& benefit) {
    uses().tasks.cityBought(row, level);
    prefs_.add(keys::territorytotal, benefit);
    uses().income.commonlabelterritoryvalues();
}

} // namespace game
