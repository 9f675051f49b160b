/*
 * Sells rows of upgrades: a click pays the price, raises the level, credits the benefit and then
 * prepares the row's next purchase. Levels, prices and benefits live in the preferences, and the
 * labels are drawn from there. A derived class supplies the table and the keys, and decides in
 * `credit` where a benefit goes.
 */
#include "game/upgrades/upgrade_track.h"

#include "game/core/notation.h"

namespace game {

bool PurchaseUses::pay(const Amount& price) const {
    if (!wallet.affordsOrOffersStore(price)) return false;
    effects.commonCashMission();
    wallet.take(price);
    return true;
}

// `reveal_` and the label arrays read `plan_`, so it must stay declared before them.
UpgradeTrack::UpgradeTrack(const Context& context, const PurchaseUses& uses, Plan plan)
    : Feature(context), uses_(uses), plan_(std::move(plan)), reveal_(context, plan_.reveal, plan_.level) {
    for (int row = 0; row < upgradeRows; ++row) bind(plan_.rows[row].handler, [this, row] { buy(row); });
}

void UpgradeTrack::seed() {
    for (int row = 0; row < upgradeRows; ++row) prefs_.set(plan_.price[row], decimal(plan_.rows[row].price));
    seedBasePrices();
    resetRows();
}

void UpgradeTrack::seedBasePrices() {
    for (int row = 0; row < upgradeRows; ++row) prefs_.set(plan_.basePrice[row], decimal(plan_.rows[row].price));
}

void UpgradeTrack::resetRows() {
    for (int row = 0; row < upgradeRows; ++row) {
        prefs_.set(plan_.benefit[row], decimal(plan_.rows[row].firstBenefit));
        prefs_.set(plan_.level[row], 0);
    }
}

void UpgradeTrack::reprice(perk::Index discount) {
    for (int row = 0; row < upgradeRows; ++row) {
        const Amount& base = prefs_.get(plan_.basePrice[row]);
        const Amount first = base - percentOf(base, prefs_.get(keys::bongPercentageValue[discount]));
        // Each level doubles the price: a base of 400 with 10 percent off is 360, and at level 3
        // it is 360 * 8 = 2880.
        prefs_.set(plan_.price[row], first << prefs_.get(plan_.level[row]).get_ui());
        priceLabels_[row]->setText(Calculations(prefs_.text(plan_.price[row])));
    }
}

void UpgradeTrack::buy(int row) {
    const Amount price = prefs_.get(plan_.price[row]);
    if (!uses_.pay(price)) return;

    prefs_.add(plan_.level[row], 1);
    // The new level but the old benefit is credited, and the step counts from the next purchase
    // on. The first Car Trunk costs 400 and adds 200, after which the row offers 400 more for 800.
    credit(row, toLevel(prefs_.get(plan_.level[row])), prefs_.get(plan_.benefit[row]));
    prefs_.add(plan_.benefit[row], decimal(plan_.rows[row].step));
    prefs_.set(plan_.price[row], price * 2);

    drawRow(row);
    // The level must be saved by now, since it may uncover the next group.
    reveal_.refresh();
    showOnly(highlights_, row);
}

void UpgradeTrack::draw() {
    for (int row = 0; row < upgradeRows; ++row) drawRow(row);
    reveal_.refresh();
}

void UpgradeTrack::drawRow(int row) {
    priceLabels_[row]->setText(Calculations(prefs_.text(plan_.price[row])));
    benefitLabels_[row]->setText(Calculations(prefs_.text(plan_.benefit[row])));
    levelLabels_[row]->setText(prefs_.text(plan_.level[row]));
}

} // namespace game
