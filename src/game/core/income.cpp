/*
 * Works out what a second and a tap bring in from saved base amounts, and writes the labels. A
 * label shows the stored base with the bonus percentages beside it, not the total that perSecond
 * or perTap returns. Storing a new amount does not redraw anything, so the matching label method
 * has to be called afterwards.
 */
#include "game/core/income.h"

#include "game/core/notation.h"

#include <fmt/core.h>

namespace game {

Amount Income::perSecond() const {
    const Amount& base = prefs_.get(keys::territorytotal);
    // Both bonuses are taken from the base, so neither compounds the other.
    return base + percentOf(base, prefs_.get(keys::bongPercentageValue[perk::perSecond])) +
           boostBonus(prefs_, keys::magicmoneyterrotriestwohours, base);
}

Amount Income::perTap() const {
    const Amount& base = prefs_.get(keys::tatalreput);
    return base + perkBonus(prefs_, perk::perTap, base);
}

void Income::setMoneyPerTap(const Amount& amount) {
    // Expects the undoubled amount: 500 is stored as 1000 while the run is on. Passing the stored
    // figure back in during a run would double it again.
    prefs_.set(keys::tatalreput, amount * (prefs_.isSet(keys::autoclickerthree) ? 2 : 1));
}

std::string Income::shortText(engine::AmountKey key) const {
    return Calculations(prefs_.text(key));
}

std::string Income::bonusText(perk::Index which, engine::IntKey boost) const {
    // Perk and boost are added into one figure, and a sum of 0 leaves no suffix at all.
    const int percent = perkLevelPercent(prefs_, which) + (prefs_.isSet(boost) ? boostPercent : 0);
    return percent == 0 ? "" : fmt::format(" + {}%", percent);
}

void Income::commonlabelterritoryvalues() {
    // A base of 1500 with a bonus of 20 reads "=W 1.50K / Sec + 20%".
    view_.territoryLabel.setText(fmt::format("=W {} / Sec{}", shortText(keys::territorytotal),
                                             bonusText(perk::perSecond, keys::magicmoneyterrotriestwohours)));
}

void Income::commonlabelterrotriesvalues() {
    view_.weedPerClickLabel.setText(
        fmt::format("=W {}{}", shortText(keys::tatalreput), bonusText(perk::perTap, keys::magicmoneyperclicktwohours)));
}

void Income::commonlabeloperationvalues() {
    std::string stored = fmt::format("=W {} / {}", shortText(keys::earnedvalue), shortText(keys::totalcapacity));
    if (const int percent = perkLevelPercent(prefs_, perk::farmCollection)) stored += fmt::format(" + {} % ", percent);
    view_.farmTotalCapacity.setText(stored);

    std::string speed = fmt::format("=W {}/Hr", shortText(keys::totalhrs));
    if (const int percent = perkLevelPercent(prefs_, perk::farmProduction)) speed += fmt::format("\n+ {} %", percent);
    view_.farmTotalHours.setText(speed);
}

void Income::refreshLabels() {
    commonlabelterritoryvalues();
    commonlabelterrotriesvalues();
    commonlabeloperationvalues();
}

} // namespace game
