/*
 * Sells the dealers and keeps their saved state and rows on screen in step. The purchase count is
 * what a dealer's level is worked out from; the stored level, benefit and price are written
 * alongside it, and the first two are there for display. A purchase pays, rewrites these keys,
 * sets the new income and, at the top level, unlocks the next row. Seeding and resetting go
 * through seedRows(), which writes list prices, so a discount has to be applied after it.
 */
#include "game/dealers/dealers.h"

#include "game/core/notation.h"
#include "game/dealers/dealer_table.h"

#include <fmt/core.h>

namespace game {
namespace keys {
const engine::KeyFamily<std::string> reputationBenifit{"reputationBenifit", 0, upgradeRows - 1}; // As it is shown.
const AmountKeys reputationLevel{"reputationLevel", 0, upgradeRows - 1};                         // As it is shown.
const TextKey belowPacketLabel{"belowPacketLabel"};
// Built from the table, so a row number selects the same dealer in both.
const std::vector<IntKey> purchases = [] {
    std::vector<IntKey> each;
    each.reserve(dealerTable.size());
    for (const Dealer& dealer : dealerTable) each.emplace_back(std::string(dealer.handler));
    return each;
}();
} // namespace keys

namespace {

// Saved as a benefit and searched for again in drawRow(). If it were reworded, rows saved earlier
// would be drawn as ordinary benefits.
constexpr std::string_view maxedText = "Completed";

// Row 3 at level 2 pays 2 * 1000 = 2000. Levels run from 1 to 3, and at() throws for others.
Amount moneyPerTap(int row, int level) {
    constexpr std::array leading{1, 2, 5};
    return leading.at(level - 1) * powerOfTen(row);
}

// The first dealer owns level 1 without a purchase, so it takes two purchases to reach the top and
// the others take three.
int freeLevels(int row) {
    return row == 0 ? 1 : 0;
}

/// The price that follows a dealer's first or second purchase.
Amount stepped(const Amount& price, int purchase) {
    // The factors 2 and 2.5 are written in tenths to stay in whole numbers: 6280 becomes 12560,
    // and that becomes 31400.
    return price * (purchase == 1 ? 20 : 25) / 10;
}

} // namespace

Dealers::Dealers(const Context& context, const PurchaseUses& uses)
    : Feature(context), uses_(uses), reveal_(context, RowReveal::ofDealers, keys::reputationLevel) {
    for (int row = 0; row < upgradeRows; ++row) bind(dealerTable[row].handler, [this, row] { buy(row); });
}

int Dealers::level(int row) const {
    // Widened before adding, so a purchase count at the limit of int cannot overflow.
    return engine::saturated(std::int64_t{prefs_.get(keys::purchases[row])} + freeLevels(row));
}

void Dealers::seed() {
    seedRows();
    // Comes after seedRows(), which writes level 0 to every row.
    prefs_.set(keys::reputationLevel[0], 1);
}

// The first dealer's row shows level 0 after a restart, though its first level is owned.
void Dealers::reset() {
    prefs_.fill(keys::reputationlock, 0);
    for (const auto key : keys::purchases) prefs_.set(key, 0);
    seedRows();
    // Comes last because seedRows() has just put the undiscounted prices back.
    reputationPlayerperfs();
}

void Dealers::seedRows() {
    for (int row = 0; row < upgradeRows; ++row) {
        prefs_.set(keys::reputationPrice[row], decimal(dealerTable[row].price));
        prefs_.set(keys::reputationLevel[row], 0);
        // A row advertises what the next level pays, so the first dealer starts with level 2 and
        // the others with level 1.
        setBenefit(row, freeLevels(row) + 1);
    }
    prefs_.set(keys::reputationlock[0], 1);
    prefs_.set(keys::belowPacketLabel, dealerTable.front().title);
    uses_.income.setMoneyPerTap(moneyPerTap(0, 1));
}

void Dealers::reputationPlayerperfs() {
    // A discount of zero leaves the stored prices untouched.
    if (const int discount = perkLevelPercent(prefs_, perk::dealerPrices)) checkforreputation(discount);
}

// Starts from the table's price and replays the purchases made, so calling it again does not
// discount twice. At 10 percent off, a Junkie bought once goes from 6280 to 5652 and then to
// 11304.
void Dealers::checkforreputation(int discount) {
    for (int row = 0; row < upgradeRows; ++row) {
        engine::OptionalAmount price = percentOf(decimal(dealerTable[row].price), 100 - discount);
        if (level(row) == topDealerLevel) {
            // No price is stored at the top level, and buy() refuses a row without one.
            price.reset();
        } else if (level(row) < topDealerLevel) {
            for (int made = 1; made <= prefs_.get(keys::purchases[row]); ++made) price = stepped(*price, made);
        }
        prefs_.set(keys::reputationPrice[row], price);
    }
}

void Dealers::buy(int row) {
    const bool unlocked = row == 0 || prefs_.isSet(keys::reputationlock[row]);
    const int made = prefs_.get(keys::purchases[row]);
    const engine::OptionalAmount price = prefs_.get(keys::reputationPrice[row]);
    // Payment is tried last, so it is not reached if another test has already refused the
    // purchase.
    if (!unlocked || made < 0 || level(row) >= topDealerLevel || !price || !uses_.pay(*price)) return;

    const int purchase = made + 1;
    // Worked out before the count is saved below; read afterwards, level() would already include
    // this purchase.
    const int newLevel = level(row) + 1;
    const bool maxed = newLevel == topDealerLevel;
    prefs_.set(keys::belowPacketLabel, dealerTable[row].title);
    prefs_.set(keys::reputationLevel[row], newLevel);
    // Steps on from the price just paid, so a discount in it carries over to the next level.
    prefs_.set(keys::reputationPrice[row], maxed ? engine::OptionalAmount() : stepped(*price, purchase));
    setBenefit(row, newLevel + 1);
    prefs_.set(keys::purchases[row], purchase);
    uses_.income.setMoneyPerTap(moneyPerTap(row, newLevel));
    uses_.tasks.dealerBought(row, newLevel);
    // The last dealer has no successor to unlock.
    if (maxed && row + 1 < upgradeRows) unlock(row + 1);

    drawRow(row);
    // The highlight is on the dealer to buy next.
    showOnly(view_.reputationTransperntBox, maxed ? row + 1 : row);
    reveal_.refresh();
    uses_.income.commonlabelterrotriesvalues();
}

void Dealers::unlock(int row) {
    prefs_.set(keys::reputationlock[row], 1);
    prefs_.set(keys::reputationLevel[row], 0);
    setBenefit(row, 1);
    drawRow(row);
}

void Dealers::setBenefit(int row, int nextLevel) {
    // Reached after the third level, when the next would be 4 and has no pay.
    if (nextLevel > topDealerLevel) {
        prefs_.set(keys::reputationBenifit[row], maxedText);
    } else {
        prefs_.set(keys::reputationBenifit[row], roundAmount(moneyPerTap(row, nextLevel)));
    }
}

void Dealers::draw() {
    for (int row = 0; row < upgradeRows; ++row) drawRow(row);
    reveal_.refresh();
}

void Dealers::drawRow(int row) {
    view_.reputationPrice[row]->setText(Calculations(prefs_.text(keys::reputationPrice[row])));
    view_.reputationLevel[row]->setText(prefs_.text(keys::reputationLevel[row]));

    Label& label = *view_.reputationBenifit[row];
    const std::string& benefit = prefs_.text(keys::reputationBenifit[row]);
    if (benefit.find(maxedText) != std::string::npos) {
        label.setText(maxedText);
    } else if (const int percent = perkLevelPercent(prefs_, perk::perTap)) {
        // The bonus is written beside the benefit and not worked into it, as in "2K + 10 %".
        label.setText(fmt::format("{} + {} % \n /Click", benefit, percent));
    } else {
        label.setText(benefit + "\n /Click");
    }
    showEither(prefs_.isSet(keys::reputationlock[row]), label, *view_.reputationLock[row]);
}

void Dealers::refreshTitle() {
    view_.bigneerLabel.setText(prefs_.text(keys::belowPacketLabel));
}

} // namespace game
