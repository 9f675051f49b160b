/*
 * Keeps the balance in the prefs and its label in step. Changes to the balance go through grant()
 * or empty(), which redraw the label and call changed_; earn() adds to two more counters after
 * that callback has run.
 */
#include "game/core/wallet.h"

#include "game/core/notation.h"

namespace game {

void Wallet::earn(const Amount& amount) {
    grant(amount);
    prefs_.add(keys::FBIscore, amount);
    prefs_.add(keys::levelindicate, amount);
}

void Wallet::grant(const Amount& amount) {
    prefs_.add(keys::gamescore, amount);
    refreshLabel();
}

void Wallet::empty() {
    prefs_.set(keys::gamescore, 0);
    refreshLabel();
}

bool Wallet::affordsOrOffersStore(const Amount& price) {
    if (money() >= price) return true;
    view_.storePopUp.show();
    return false;
}

void Wallet::refreshLabel() {
    const std::string& digits = prefs_.text(keys::gamescore);
    // Six digits still get the comma form, as in "999,999"; a seventh switches to the short form.
    view_.gameScoreLabel.setText("=W " + (digits.size() < 7 ? CalculationBelow(digits) : Calculations(digits)));
    changed_();
}

} // namespace game
