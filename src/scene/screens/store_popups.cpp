/*
 * Builds the store's popups: the one for too little cash, the notice of new offers and two
 * thank-you popups. Each thank-you popup starts with a set of hidden, empty entries, which are
 * then filled from the offer tables. The looks and the rules' offers are separate tables matched
 * by position, so their order has to agree.
 */
#include "scene/screens/offer_looks.h"
#include "scene/screens/screens.h"
#include "scene/widgets/dialog.h"

#include <vector>

namespace scene {
namespace {

/// Fills one of the texts of a thank-you popup, with the offer's picture.
void describe(Node& entry, const OfferLook& look, std::string_view words) {
    picture(entry, look.picture, 200).at({0, 60});
    text(entry, words, theme::body, Dialog::innerWidth, 2).at({0, -120});
}

/// Returns its texts, all hidden and empty.
std::vector<Node*> addThanks(Node& layer, const char* name, const char* title, const char* array, int count,
                             const char* handler) {
    Dialog dialog(popup(layer, name), title, theme::yellow);
    Node& space = dialog.row(330);
    rays(space, 320, theme::gold).at({0, 60});
    std::vector<Node*> entries;
    entries.reserve(count);
    // The entries share one place, so no more than one should be visible at a time. The index in
    // an entry's name is also its position in the returned vector.
    for (int index = 0; index < count; ++index) entries.push_back(&space.add().named(array, index).hide());
    dialog.choices({{handler, "Sweet!"}});
    return entries;
}

void addThankYous(Node& layer) {
    const auto deal = addThanks(layer, "specialDealPopUpThanks", "What a Deal!", "specialDealPopUpLabel",
                                game::dealOffers.size(), "specialDealPopUpThanksClose");
    const auto store = addThanks(layer, "commonThanksPopup", "Thank You!", "commonThanksPopupLables", game::thanksTexts,
                                 "commonThanksPopupClick");
    // An offer's thanks picks the entry: a thanks of 5 fills the sixth one. It has to stay below
    // game::thanksTexts, since the vector's index isn't checked.
    for (int each = 0; const OfferLook& look : storeOfferLooks) {
        describe(*store[game::storeOffers[each++].thanks], look, look.thanks);
    }
    for (int each = 0; const OfferLook& look : dealOfferLooks) {
        // A deal gets an entry in both popups, found by thanks in the common one and by place in
        // its own. The joined string is a temporary that lasts until describe returns.
        const game::Offer& offer = game::dealOffers[each++];
        describe(*store[offer.thanks], look, look.thanks);
        describe(*deal[offer.place], look, std::string("Cash, plus ") + look.words);
    }
}

} // namespace

void addStorePopups(Node& layer) {
    Dialog shortOfMoney(popup(layer, "storePopUp"), "Not Enough Cash", theme::red);
    shortOfMoney.picture("icons/wallet");
    shortOfMoney.text("You can't afford that yet. Keep clicking, or pick up a boost in the store.", 2);
    shortOfMoney.choices(
        {{"StorePopUPClose", "Later", theme::blue}, {"StorePopUPClick", "To the store", theme::yellow}});

    addNotice(layer, {.name = "storeNofificationIconPopup",
                      .title = "New Offers!",
                      .picture = "icons/cash_4",
                      .words = "Your cash reached a new bracket. The store's cash boosts grow with the cash you have.",
                      .choice = {"storeNofificationIconPopupClose", "Show me"},
                      .ribbon = theme::yellow});
    addThankYous(layer);
}

} // namespace scene
