/*
 * Builds the three upgrade panels for cities, dealers and grow places. A constant Panel describes
 * what differs between them, and shared helpers turn it into a sheet with tabs, a scrolling list
 * and its rows. Cities and grow places fill their rows in the same way, while dealers add a lock
 * and a maxed state. The rows keep reading the prefs through references after the building is
 * done, so the prefs have to outlive the panels.
 */
#include "game/dealers/dealer_table.h"
#include "game/upgrades/cities.h"
#include "game/upgrades/farm.h"
#include "game/upgrades/grow_places.h"
#include "scene/screens/screens.h"
#include "scene/screens/upgrade_pictures.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/list_row.h"
#include "scene/widgets/sheet.h"

#include <fmt/core.h>

namespace scene {
namespace {

namespace keys = game::keys;
using game::RowReveal;

// The texts and the handler names of one panel. The pictures are held by reference, so they need
// static storage, as the arrays in upgrade_pictures.h have.
struct Panel {
    const char* name;
    const char* title; ///< Of its tab too.
    const char* tabHandler;
    const char* closeHandler;
    const char* arrays; ///< What the names of its rows' labels begin with.
    RowReveal::Plan reveal;
    const RowPictures& pictures;
    const char* hint;
};

constexpr Panel dealerPanel{
    .name = "Reputation",
    .title = "Dealers",
    .tabHandler = "ReputationTabClick",
    .closeHandler = "ReputationClose",
    .arrays = "reputation",
    .reveal = RowReveal::ofDealers,
    .pictures = dealerPictures,
    .hint = "Max out each dealer to meet the next",
};
constexpr Panel growPanel{
    .name = "Operations",
    .title = "Grow",
    .tabHandler = "OperationsTabClick",
    .closeHandler = "OperationsClose",
    .arrays = "Operations",
    .reveal = RowReveal::ofGrowPlaces,
    .pictures = growPlacePictures,
    .hint = "Get all four to level 3 to reveal more",
};
// The handlers are spelled Teritory, with one r, while the panel's name has two.
constexpr Panel cityPanel{
    .name = "Territory",
    .title = "Cities",
    .tabHandler = "TeritoryTabClick",
    .closeHandler = "TeritoryClose",
    .arrays = "territories",
    .reveal = RowReveal::ofCities,
    .pictures = cityPictures,
    .hint = "Get all three to level 3 to reveal more",
};

constexpr float hintHeight = 44;
constexpr float offerHeight = theme::touch;

// Each panel carries its own full set of tabs, with its own one in yellow. That one is found by
// address, so the argument has to be one of the three constants: a copy would leave all the tabs
// dusky.
Sheet addSheet(Node& layer, const Panel& panel, float footerHeight = 0) {
    Sheet sheet(layer, {panel.name, panel.title, panel.closeHandler, footerHeight});
    sheet.showMoney();
    for (int index = 0; const Panel* each : {&dealerPanel, &growPanel, &cityPanel}) {
        Node& slot = sheet.tabSlot(index++, 3);
        button(slot, each->tabHandler, each->title, each == &panel ? theme::yellow : theme::dusky, slot.size());
    }
    return sheet;
}

/// The list, over the hint that is shown while rows are still covered.
Node& addList(Node& parent, const Panel& panel) {
    Node& hint = text(parent, panel.hint, theme::hint, 660).at(anchor::bottom, {0, hintHeight / 2 + 2});
    hint.named(panel.reveal.hint);
    engine::ScrollList& list = Sheet::addList(parent);
    // The room is worked out anew every frame, because the hint can be hidden while the panel is
    // open. With the hint active the list ends 44 higher, and otherwise it takes that space back.
    // Both are captured by reference, so the hint has to live as long as the list.
    everyFrame(list, [&list, &hint] { Sheet::leaveRoomUnder(list, hint.active() ? hintHeight : 0); });
    return list.content();
}

void addCover(Node& slot) {
    slot.add<Box>(theme::framed(theme::pine, theme::pine, theme::leaf)).fill();
    picture(slot, "icons/question", 76).at(anchor::left, {68, 0});
    text(slot, "? ? ?", theme::title.coloured(theme::lime), 300);
    picture(slot, "icons/lock", 64).at(anchor::right, {-106, 0});
}

/// All of a row but its lines of text. A row and its cover share one place, so a reveal moves nothing.
ListRow addRow(Node& content, const Panel& panel, int index, std::string_view handler, std::function<bool()> affordable,
               std::function<bool()> priced = {}) {
    const std::string arrays = panel.arrays;
    // Rows of the first group get a negative element, and so neither a reveal name nor a cover.
    // With a groupSize of 3, say, row 2 gives -1 and stays plain, while row 3 becomes element 0 of
    // the reveal arrays. Rows from coveredUpTo on are named but have no cover.
    const int element = index - panel.reveal.groupSize;
    Node& slot = ListRow::slot(content, index);
    if (element >= 0) slot.named(panel.reveal.rows, element);
    if (element >= 0 && index < panel.reveal.coveredUpTo) {
        addCover(ListRow::slot(content, index).named(panel.reveal.covers, element).hide());
    }

    ListRow row(slot);
    Node& plate = row.picture(panel.pictures[index], 16);
    Node& level = plate.add<Box>(theme::rounded(theme::well), Vec2{92, 34}).at(anchor::bottom, {0, 8});
    // The label is left empty between its fixed parts, and is named with the panel's prefix and
    // the row's full index, not with the element used for reveals.
    text(level, {}, theme::gain.coloured(theme::white), 80).between("Lv ").named(arrays + "Level", index);
    const PriceButton buy(row.end(), handler, "effects/coin", std::move(affordable));
    buy.price.named(arrays + "Price", index);
    // An empty function means that the button has no condition on having a price. Only the dealers
    // pass one.
    if (priced) buy.onlyWhilePriced(std::move(priced));
    row.highlight().named(arrays + "TransperntBox", index);
    return row;
}

/// A city's name ends in its country, and a grow place's in its strain.
void addUpgradeRows(Node& content, const Panel& panel, std::span<const game::Upgrade> upgrades,
                    const engine::AmountKeys& prices, const engine::Prefs& prefs, const char* (*unitOf)(int)) {
    for (int index = 0; const game::Upgrade& upgrade : upgrades) {
        // The key of the price is copied into the function, but the prefs are read at each call,
        // so the answer follows both the cash and a changed price. Cash equal to the price is
        // enough.
        ListRow row = addRow(content, panel, index, upgrade.handler, [&prefs, price = prices[index]] {
            return prefs.get(keys::gamescore) >= prefs.get(price);
        });
        const std::string_view name = upgrade.name;
        // A name such as "Paris, France" splits at 5 into "Paris" and, from 7 on, "France". Every
        // name needs a comma or a line break with more text after it, as substr throws if there is
        // no second part to start from.
        const std::size_t split = name.find_first_of(",\n");
        row.line(name.substr(0, split), theme::strong, 35);
        row.line(name.substr(name.find_first_not_of(", \n", split)), theme::note, 1);
        // The unit is asked for row by row, since grow places differ: some raise the farm's speed
        // and the others its capacity.
        row.line({}, theme::gain, -32)
            .between("+ =W ", unitOf(index))
            .named(std::string(panel.arrays) + "Benifit", index);
        ++index;
    }
}

/// Returns the offer's label.
Label& addOffer(Node& place, const char* handler, const char* icon, std::string_view words) {
    place.fill().add<Box>(theme::framed(theme::purple.bottom, theme::purple.lip)).fill();
    picture(place, icon, 84).at(anchor::left, {58, 0});
    // Every offer stops the pop-up ads as well. None of these takes the banner away before the next launch.
    Label& label = text(place, words, theme::outlined(30).aligned(TextStyle::Align::Left), 0, 2);
    // The icon reaches from 16 to 100, so the left margin of 112 clears it, and the right margin
    // keeps the words off the button. The second line is a fixed suffix, apart from the words
    // themselves.
    label.between({}, "\nand no more pop-up ads").fillWidth(112, ListRow::buttonSize.x + theme::gap);
    button(place, handler, "Take it", theme::yellow, ListRow::buttonSize)
        .at(anchor::right, {-ListRow::buttonSize.x / 2, 0});
    return label;
}

void addCities(Node& layer, const engine::Prefs& prefs) {
    const Sheet sheet = addSheet(layer, cityPanel);
    addUpgradeRows(addList(sheet.well(), cityPanel), cityPanel, game::cities, keys::territoriesPrice, prefs,
                   [](int) { return " / Sec"; });
}

void addDealers(Node& layer, const engine::Prefs& prefs) {
    const Sheet sheet = addSheet(layer, dealerPanel, offerHeight);
    Node& content = addList(sheet.well(), dealerPanel);
    for (int index = 0; index < game::upgradeRows; ++index) {
        const game::Dealer& dealer = game::dealerTable[index];
        // A dealer with no price left is maxed. The function holds its index by value, so copies
        // of it stay right after the loop has moved on.
        const auto maxed = [&prefs, index] { return !prefs.get(keys::reputationPrice[index]); };
        ListRow row = addRow(
            content, dealerPanel, index, dealer.handler,
            [&prefs, index] {
                // A set reputationlock means that the dealer is open, despite the name. The price
                // is tested before it is dereferenced, since a maxed dealer has none.
                const engine::OptionalAmount price = prefs.get(keys::reputationPrice[index]);
                return prefs.isSet(keys::reputationlock[index]) && price && prefs.get(keys::gamescore) >= *price;
            },
            [maxed] { return !maxed(); });
        row.line(dealer.title, theme::strong, 35);
        // The coin is a child of the benefit line and the check a child of the coin, so hiding the
        // line hides all three. The lock below takes the same stretch of the row, so only one of
        // the two should be visible.
        Node& benefit = row.line({}, theme::gain, -17, 2).fillWidth(58, 0).named("reputationBenifit", index);
        Node& coin = picture(benefit, "effects/coin", 48).at(anchor::left, {-34, 0});
        showWhile(picture(coin, "icons/check", 50), maxed);
        Node& lock = row.middle(-18, 56).named("reputationLock", index);
        picture(lock, "icons/lock", 52).at(anchor::left, {24, 0});
        text(lock, "Max the dealer above", theme::note.aligned(TextStyle::Align::Left), 0).fillWidth(58, 0);
    }
    // The words are left empty here, and the label itself gets the name. In the grow panel it is
    // the node around each offer that is named.
    addOffer(sheet.footer().add(), "cashBoostClick", "icons/cash_1", {}).named("reputationCashBoost");
}

/// If the farm opens meanwhile, this stays until the panel is drawn again.
void addLockedFarm(Node& view, const engine::Prefs& prefs) {
    const auto locked = [&prefs] { return prefs.get(keys::operationsunlock) == 0; };
    showWhile(picture(picture(view, "scenery/farm", 600).at({0, 110}), "icons/lock", 160), locked);
    sayEither(text(view, {}, theme::title, 660), locked, "The Weed Farm is locked", "The Weed Farm is open!")
        .at({0, -90});
    const std::string how = fmt::format(
        "It opens once clicks and cities have earned you =W {}. Cash from the store or a video does not count.",
        game::Farm::unlockedAt);
    sayEither(text(view, {}, theme::body.coloured(theme::cream), 620, 3), locked, how,
              "Click the Grow tab to see its grow places.")
        .at({0, -186});
}

void addGrowPlaces(Node& layer, const engine::Prefs& prefs) {
    const Sheet sheet = addSheet(layer, growPanel, offerHeight);
    // The extra node holds both the list and its hint, so the two can be shown or hidden together
    // under the name farmScrollView.
    addUpgradeRows(addList(sheet.well().add().fill().named("farmScrollView"), growPanel), growPanel, game::growPlaces,
                   keys::operationsPrice, prefs,
                   [](int row) { return game::raisesFarmSpeed(row) ? " / Hr" : " capacity"; });

    addLockedFarm(sheet.well().add().named("farmunlock"), prefs);

    // Both offers fill the whole footer, so they lie on top of each other unless one of these
    // named nodes is hidden.
    addOffer(sheet.footer().add().named("farmproductioniap"), "doublefarmproductionbrinewellworksClick", "icons/farm",
             "Double your farm's speed and capacity");
    addOffer(sheet.footer().add().named("autoClickerForveriap"), "autoclickerlifeClick", "icons/auto_forever",
             "A lifetime auto clicker");
}

} // namespace

void addUpgradePanels(Node& layer, const engine::Prefs& prefs) {
    addCities(layer, prefs);
    addDealers(layer, prefs);
    addGrowPlaces(layer, prefs);
}

} // namespace scene
