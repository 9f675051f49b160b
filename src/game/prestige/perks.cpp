/*
 * Sells perk levels for bongs through a question and its answer. A press on a perk runs select,
 * which remembers the choice and asks; Yes checks the purchase again, moves the bongs, price,
 * percentage and level in the saved values, redraws the menu and has the affected feature
 * recalculate. The saved values hold the state, and draw rebuilds the labels and bars from them.
 */
#include "game/prestige/perks.h"

#include <fmt/core.h>

namespace game {
namespace {

/// The first level costs this many bongs, and each further level as many more.
constexpr int priceStep = 5;

} // namespace

Perks::Perks(const Context& context, const Uses& uses) : Feature(context), uses_(uses) {
    // The position in handlers is also the perk's index into the saved keys and the scene arrays,
    // so the orders must agree.
    for (int which = 0; which < perkCount; ++which) bind(handlers[which], [this, which] { select(which); });
    bind("PersitageClick", &Perks::PersitageClick);
    bind("BongMenuYesClick", &Perks::BongMenuYesClick);
    bind("BongMenuNoClick", &Perks::BongMenuNoClick);
    bindClose("PersitageClose", view_.bongPrestiage);
}

void Perks::seed() {
    prefs_.fill(keys::bongPriceValue, priceStep);
    prefs_.fill(keys::bongPercentageValue, 0);
    prefs_.fill(keys::bongBarValue, 0);
}

void Perks::refreshMarkers() {
    for (int which = 0; which < perkCount; ++which) {
        view_.PrestigepriceObjects[which]->setActive(prefs_.get(keys::bongBarValue[which]) < perk::topLevel);
    }
    view_.bongMenu.setActive(prefs_.isSet(keys::firstRestart));
}

void Perks::PersitageClick() {
    if (uses_.guard.blocksPrestige()) return;
    view_.bongPrestiage.show();
    draw();
}

void Perks::draw() {
    view_.prestigelevelLabelflower.setText(fmt::format("YOUR PRESTiGE LEVEL{}", prefs_.get(keys::prestigelevel)));
    view_.bongTotalValueLabel.setText(std::to_string(prefs_.get(keys::totalbongs)));
    for (int which = 0; which < perkCount; ++which) {
        // The sign depends on order: perks before cityPrices in perk::Index read as gains, the
        // others as reductions.
        const char sign = which < perk::cityPrices ? '+' : '-';
        view_.PrestigePrice[which]->setText(std::to_string(prefs_.get(keys::bongPriceValue[which])));
        view_.PrestigeLevelPercent[which]->setText(
            fmt::format("{} {}%", sign, prefs_.get(keys::bongPercentageValue[which])));
        setBar(*view_.PrestigeBar[which], long{prefs_.get(keys::bongBarValue[which])} * barPerLevel);
    }
}

bool Perks::canBuy(int which) const {
    return prefs_.get(keys::totalbongs) >= prefs_.get(keys::bongPriceValue[which]) &&
           prefs_.get(keys::bongBarValue[which]) < perk::topLevel;
}

void Perks::select(int which) {
    showOnly(view_.PrestigeTransperntBox, which);
    if (!canBuy(which)) {
        // The tag blinks: it is back with the next refresh of the markers.
        view_.PrestigepriceObjects[which]->hide();
        return;
    }
    selected_ = which;
    view_.bongmenupopup.show();
    view_.bongmenupicevalue.setText(std::to_string(prefs_.get(keys::bongPriceValue[which])));
}

void Perks::BongMenuYesClick() {
    view_.bongmenupopup.hide();
    // Taking the choice out first means that a second Yes, without a new pick, buys nothing.
    const std::optional<int> which = std::exchange(selected_, std::nullopt);
    if (!which || !canBuy(*which)) return;

    // The bongs go before the price rises: a first level costs 5, but in the other order it would
    // take 10. Four levels come to 5 + 10 + 15 + 20 = 50.
    prefs_.add(keys::totalbongs, -std::int64_t{prefs_.get(keys::bongPriceValue[*which])});
    prefs_.add(keys::bongPriceValue[*which], priceStep);
    prefs_.add(keys::bongPercentageValue[*which], perk::percentPerLevel);
    prefs_.add(keys::bongBarValue[*which], 1);
    draw();
    // The new percentage must be stored by now, since apply passes no figures to the features.
    apply(*which);
}

void Perks::BongMenuNoClick() {
    selected_.reset();
    view_.bongmenupopup.hide();
}

void Perks::apply(int which) {
    switch (which) {
    case perk::perTap: uses_.income.commonlabelterrotriesvalues(); break;
    case perk::perSecond: uses_.income.commonlabelterritoryvalues(); break;
    case perk::cityPrices: uses_.territories.territoriesPlayerperfs(); break;
    case perk::dealerPrices: uses_.dealers.reputationPlayerperfs(); break;
    case perk::growPlacePrices: uses_.operations.operationsPlayerperfs(); break;
    default: break; // The farm reads its two perks when it pays.
    }
}

} // namespace game
