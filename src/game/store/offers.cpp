/*
 * Binds the store, deal, wildcard and cheat-death buttons and carries out what they give. Store
 * offers and deals are rows of constant tables that all pass through grant, which reads the row's
 * bits and calls the systems concerned; the two callers add only their own highlight or thank-you
 * popup.
 */
#include "game/store/offers.h"

#include <fmt/core.h>

namespace game {

Offers::Offers(const Context& context, const Uses& uses, std::function<void()> unlockAllPackaging)
    : Feature(context), uses_(uses), unlockAllPackaging_(std::move(unlockAllPackaging)) {
    // The handlers may keep references to the rows, because the tables last as long as the
    // program.
    for (const Offer& offer : storeOffers) bind(offer.handler, [this, &offer] { takeStoreOffer(offer); });
    for (const Offer& offer : dealOffers) bind(offer.handler, [this, &offer] { takeDeal(offer); });
    for (const int count : wildcardPacks) {
        bind(fmt::format("fbicard{}pcsclick", count), [this, count] {
            uses_.raids.addWildcards(count);
            switchAdsOff();
        });
    }
    bind("CheatDeathClick", [this] {
        if (uses_.prestige.cheatDeath()) switchAdsOff();
    });
    bindClose("commonThanksPopupClick", view_.commonThanksPopup);
    bindClose("specialDealPopUpThanksClose", view_.specialDealPopUpThanks);
}

void Offers::takeStoreOffer(const Offer& offer) {
    uses_.window.highlightRow(offer.place);
    grant(offer);
}

// The deal itself goes on: its icon and its countdown are left alone.
void Offers::takeDeal(const Offer& offer) {
    grant(offer);
    view_.specialDealPopup.hide();
    view_.specialDealPopUpThanks.show();
    showOnly(view_.specialDealPopUpLabel, offer.place);
}

void Offers::grant(const Offer& offer) {
    // The grants are a set of bits: Deal2Click holds 128 + 16 = 144, and 144 & 16 leaves 16, so
    // the lifetime clicker is included.
    const auto includes = [&offer](Offer::Grant part) { return (offer.grants & part) != 0; };
    Wallet& wallet = uses_.wallet;

    if (offer.pack) {
        // The band comes from the money held before the pack is added; without a band the pack is
        // worth 0.
        const auto band = moneyBand(wallet.money());
        wallet.grant(band ? packAmount(*offer.pack, *band) : 0);
    }
    if (includes(Offer::doubleBalance)) wallet.doubleMoney();
    if (includes(Offer::doubleIncome)) uses_.territories.doubleIncome();
    if (includes(Offer::doubleFarm)) uses_.farm.doubleProduction();
    if (includes(Offer::autoClickerRun)) view_.autoclickerPopUp.show();
    if (includes(Offer::lifetimeClicker)) uses_.autoClickers.grantLifetime();
    if (includes(Offer::allPackaging)) unlockAllPackaging_();
    if (includes(Offer::raidHold)) prefs_.set(keys::noFbiOnpurchase, 1);
    if (includes(Offer::noBanner)) uses_.ads.OnZelvanDestroy();
    if (includes(Offer::closesStore)) uses_.window.hide();

    view_.commonThanksPopup.show();
    showOnly(view_.commonThanksPopupLables, offer.thanks);
    switchAdsOff();
}

} // namespace game
