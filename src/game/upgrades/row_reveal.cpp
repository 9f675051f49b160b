/*
 * Shows or hides a panel's rows by the levels of the rows before their group, and swaps in a cover
 * for a hidden row that has one. Until the saved flag is set, a refresh hides the hint and leaves
 * the rows alone.
 */
#include "game/upgrades/row_reveal.h"

namespace game {
namespace keys {
const IntKey viewforthenewuser{"viewforthenewuser"};
} // namespace keys

void RowReveal::switchOn(engine::Prefs& prefs) {
    prefs.set(keys::viewforthenewuser, 1);
}

RowReveal::RowReveal(const Context& context, const Plan& plan, const engine::AmountKeys& levels)
    : Feature(context), plan_(plan), levels_(levels), rows_(scene_.array(plan.rows, upgradeRows - plan.groupSize)),
      covers_(scene_.array(plan.covers, plan.coveredUpTo - plan.groupSize)), hint_(scene_.get(plan.hint)) {
    bind(plan.handler, &RowReveal::refresh);
}

void RowReveal::refresh() {
    if (!prefs_.isSet(keys::viewforthenewuser)) {
        hint_.hide();
        return;
    }
    for (int row = plan_.groupSize; row < upgradeRows; ++row) {
        const int element = row - plan_.groupSize;
        // In groups of 4, row 10 belongs to the group that starts at 10 - 2 = 8, so rows 4 to 7
        // decide.
        const bool shown = earned(row - row % plan_.groupSize);
        rows_[element]->setActive(shown);
        if (row < plan_.coveredUpTo) covers_[element]->setActive(!shown);
    }
    hint_.setActive(!rows_.back()->active());
}

bool RowReveal::earned(int firstRow) const {
    // `testedRows` must not exceed the group size, or the first group tested would start below row
    // 0.
    for (int row = firstRow - plan_.testedRows; row < firstRow; ++row) {
        if (prefs_.get(levels_[row]) < levelNeeded) return false;
    }
    return true;
}

} // namespace game
