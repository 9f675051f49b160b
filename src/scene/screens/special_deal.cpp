/*
 * Shows two of the deals side by side in one dialog, each with its own button, above the time that
 * is left. The large text on each card starts empty and is filled through its named label.
 */
#include "scene/screens/offer_looks.h"
#include "scene/screens/screens.h"
#include "scene/widgets/dialog.h"

namespace scene {
namespace {

// The same number picks the look and the handler, so the two tables must keep the same order. Side
// is -1 for left and 1 for right.
void addDeal(Node& pair, std::size_t which, const char* label, float side) {
    const OfferLook& look = dealOfferLooks[which];
    const float width = Dialog::halfButton.x;
    Node& card = pair.add<Box>(theme::inset, Vec2{width, 0}).at({side * (width + theme::gap) / 2, 0}).fillHeight();
    text(card, look.name, theme::strong, width).at(anchor::top, {0, -34});
    rays(card, 260).at(anchor::top, {0, -140});
    picture(card, look.picture, 160).at(anchor::top, {0, -140});
    text(card, {}, theme::headline, width, 3).at(anchor::top, {0, -296}).named(label);
    text(card, std::string("Plus ") + look.words, theme::note, width - 24, 2).at(anchor::top, {0, -416});
    button(card, game::dealOffers[which].handler, "Take it", theme::yellow, {width - 40, theme::touch})
        .at(anchor::bottom, {0, 70});
}

} // namespace

void addSpecialDeal(Node& layer) {
    Dialog dialog(popup(layer, "specialDealPopup"), "Special Deal!", theme::red);
    dialog.closeButton("specialDealPopupClose");
    Node& pair = dialog.row(596).named("d1");
    addDeal(pair, 0, "specialDeal1Deal1Label", -1);
    addDeal(pair, 3, "specialDeal1Deal2Label", 1);
    // A first text, which stands until the named label is given another.
    dialog.text("3 days", 1, theme::strong.coloured(theme::blood))
        .between("Ends in ")
        .named("cdtr.deepskiffPopUpLabel");
}

} // namespace scene
