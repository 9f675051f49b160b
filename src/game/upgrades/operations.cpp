/*
 * Puts the grow places on the shared upgrade track and turns each purchase into more hourly
 * production or more capacity for the farm.
 */
#include "game/upgrades/operations.h"

#include "game/upgrades/grow_places.h"

namespace game {
namespace keys {
const AmountKeys operationsPriceBong{"operationsPriceBong", 0, upgradeRows - 1};
const AmountKeys operationsBenifit{"operationsBenifit", 0, upgradeRows - 1};
} // namespace keys

Operations::Operations(const Context& context, const PurchaseUses& uses)
    : UpgradeTrack(context, uses,
                   {growPlaces, keys::operationsPrice, keys::operationsPriceBong, keys::operationsBenifit,
                    keys::operationsLevel, "Operations", RowReveal::ofGrowPlaces}) {}

void Operations::reset() {
    // The levels have to be zero before the repricing, which doubles each base price once per
    // saved level.
    resetRows();
    operationsPlayerperfs();
}

void Operations::credit(int row, int level, const Amount& benefit) {
    uses().tasks.growPlaceBought(row, level);
    prefs_.add(raisesFarmSpeed(row) ? keys::totalhrs : keys::totalcapacity, benefit);
    uses().income.commonlabeloperationvalues();
}

} // namespace game
