/*
 * Connects the buttons of the store and the special deal to the systems that deliver their offers.
 * A click on an offer reaches takeStoreOffer or takeDeal, both of which hand the table row to
 * grant, and every path that grants something also sets the saved flag that switches ads off.
 */
#pragma once

#include "game/core/auto_clickers.h"
#include "game/prestige/prestige.h"
#include "game/store/offer_table.h"
#include "game/store/store_window.h"

namespace game {

/// Offers are granted when they are taken, as often as the player likes.
class Offers : public Feature {
public:
    struct Uses {
        Wallet& wallet;
        Ads& ads;
        AutoClickers& autoClickers;
        Territories& territories;
        Farm& farm;
        Raids& raids;
        Prestige& prestige;
        StoreWindow& window;
    };

    Offers(const Context& context, const Uses& uses, std::function<void()> unlockAllPackaging);

private:
    void takeStoreOffer(const Offer& offer);
    void takeDeal(const Offer& offer);
    void grant(const Offer& offer);
    void switchAdsOff() { prefs_.set(keys::purchasednoads, 1); }

    Uses uses_;
    // Called for offers with allPackaging; it must not be empty, or the call throws.
    std::function<void()> unlockAllPackaging_;

    struct View {
        const Directory& scene;
        Node& commonThanksPopup = scene.get("commonThanksPopup");
        // A row's thanks value indexes this array, so it must stay below thanksTexts.
        Nodes commonThanksPopupLables = scene.array("commonThanksPopupLables", thanksTexts);
        Node& specialDealPopup = scene.get("specialDealPopup");
        Node& specialDealPopUpThanks = scene.get("specialDealPopUpThanks");
        Nodes specialDealPopUpLabel = scene.array("specialDealPopUpLabel", dealOffers.size());
        Node& autoclickerPopUp = scene.get("autoclickerPopUp");
    } view_{scene_};
};

} // namespace game
