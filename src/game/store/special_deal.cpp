/*
 * Brings up the special deal by itself once, then leaves an icon through which the player can open
 * it again. Saved values carry this over launches: a launch count, a flag that the popup has come,
 * and a flag that its countdown was begun. countLaunch must run once a launch, as each call adds
 * to the count.
 */
#include "game/store/special_deal.h"

#include "game/core/keys.h"
#include "game/core/money_bands.h"
#include "game/core/notation.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int visitsBeforeOffer = 2;

std::string dealLabel(Pack pack, int band) {
    return fmt::format("Get\n{}\nCoins", roundAmount(packAmount(pack, band)));
}

} // namespace

SpecialDeal::SpecialDeal(const Context& context, const PanelGuard& guard, Countdown& life)
    : Feature(context), guard_(guard), life_(life) {
    bind("specialDealPopupClick", &SpecialDeal::specialDealPopupClick);
    bind("specialDealPopupClose", &SpecialDeal::specialDealPopupClose);
}

void SpecialDeal::countLaunch() {
    prefs_.add(keys::specialdealoffer, 1);
    // Read before the flag is set below, so the third launch shows the popup without the icon,
    // which appears when the popup is closed.
    view_.specialDealObject.setActive(prefs_.isSet(keys::specialdealofferonetime));
    if (prefs_.get(keys::specialdealoffer) > visitsBeforeOffer && prefs_.get(keys::specialdealofferonetime) == 0) {
        view_.specialDealPopup.show();
        prefs_.set(keys::specialdealofferonetime, 1);
    }
    CommonDeal();
}

void SpecialDeal::CommonDeal() {
    view_.d1.show();
    const auto band = moneyBand(prefs_.get(keys::gamescore));
    if (!band) return;
    view_.specialDeal1Deal1Label.setText(dealLabel(Pack::Extra, *band));
    view_.specialDeal1Deal2Label.setText(dealLabel(Pack::Crazy, *band));
}

void SpecialDeal::specialDealPopupClick() {
    if (guard_.blocksOpeners()) return;
    view_.specialDealPopup.show();
    CommonDeal();
}

void SpecialDeal::specialDealPopupClose() {
    view_.specialDealPopup.hide();
    view_.specialDealObject.show();
    // Only the first close starts the countdown; later ones must not begin it again.
    if (prefs_.get(keys::specialdealoffercloseonce) != 0) return;
    life_.begin();
    prefs_.set(keys::specialdealoffercloseonce, 1);
}

} // namespace game
