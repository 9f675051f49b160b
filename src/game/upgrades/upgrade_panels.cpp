/*
 * Connects the buttons of the three upgrade panels to opening, switching and closing, and fills in
 * a panel as it is shown. Openers and the menu button ask the guard first, while tabs switch
 * directly. Both ways end in `switchTo`, which also remembers the panel for the menu button.
 */
#include "game/upgrades/upgrade_panels.h"

#include "game/core/money_bands.h"

namespace game {

UpgradePanels::UpgradePanels(const Context& context, Uses uses) : Feature(context), uses_(std::move(uses)) {
    struct Handlers {
        Panel panel;
        std::string_view opener, tab, closer;
    };
    for (const Handlers& each : {
             Handlers{territoryPanel, "TeritoryClick", "TeritoryTabClick", "TeritoryClose"},
             Handlers{reputationPanel, "ReputationClick", "ReputationTabClick", "ReputationClose"},
             Handlers{operationsPanel, "OperationsClick", "OperationsTabClick", "OperationsClose"},
         }) {
        // The panel is captured by value, because `each` no longer exists when a click arrives.
        bind(each.opener, [this, panel = each.panel] { open(panel); });
        bind(each.tab, [this, panel = each.panel] { switchTo(panel); });
        // The enum value is the index here, so the names in the view must keep the enum's order.
        bindClose(each.closer, *view_.panels[each.panel]);
    }
    // `last_` is read at the click, and is the territory panel until another has been shown.
    bind("MenuClick", [this] { open(last_); });
}

void UpgradePanels::open(Panel panel) {
    if (!uses_.guard.blocksOpeners()) switchTo(panel);
}

void UpgradePanels::switchTo(Panel panel) {
    showOnly(view_.panels, panel);
    last_ = panel;
    draw(panel);
    // This sits here and not in `draw`, so that `drawAll` can refresh the panel without asking for
    // an ad.
    if (panel == operationsPanel) uses_.ads.showPacedInterstitial();
}

void UpgradePanels::draw(Panel panel) {
    switch (panel) {
    case territoryPanel: uses_.territories.draw(); break;
    case reputationPanel: drawReputation(); break;
    case operationsPanel: drawOperations(); break;
    }
}

void UpgradePanels::drawAll() {
    for (const Panel panel : {territoryPanel, reputationPanel, operationsPanel}) draw(panel);
}

void UpgradePanels::drawReputation() {
    uses_.drawDealers();
    refreshCashTile();
}

void UpgradePanels::refreshCashTile() {
    // Without a band for the current money, the label keeps its text.
    if (const auto band = moneyBand(prefs_.get(keys::gamescore))) {
        view_.reputationCashBoost.setText(packLabel(Pack::Cash, *band));
    }
}

void UpgradePanels::drawOperations() {
    showEither(prefs_.get(keys::operationsunlock) != 0, view_.farmScrollView, view_.farmunlock);
    uses_.operations.draw();
    showEither(prefs_.isSet(keys::autoclickerlifeonce), view_.farmproductioniap, view_.autoClickerForveriap);
}

} // namespace game
