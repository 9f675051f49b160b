#pragma once

#include "game/core/ads.h"
#include "game/core/panel_guard.h"
#include "game/upgrades/operations.h"
#include "game/upgrades/territories.h"

namespace game {

/// Opens, switches and closes the three upgrade panels, and remembers which was used last.
class UpgradePanels : public Feature {
public:
    struct Uses {
        const PanelGuard& guard;
        Ads& ads;
        Territories& territories;
        Operations& operations;
        std::function<void()> drawDealers;
    };

    UpgradePanels(const Context& context, Uses uses);

    void OperationsClick() { open(operationsPanel); }
    bool showingDealers() const { return view_.panels[reputationPanel]->active(); }
    /// What the dealer panel's offer would grant now.
    void refreshCashTile();
    /// What each panel is given as it opens. The closed panels hold it too, so that it is ready to be shown.
    void drawAll();

private:
    enum Panel { territoryPanel, reputationPanel, operationsPanel };

    void open(Panel panel);
    void switchTo(Panel panel);
    void draw(Panel panel);
    void drawReputation();
    void drawOperations();

    Uses uses_;
    Panel last_ = territoryPanel;

    struct View {
        const Directory& scene;
        Nodes panels = scene.all({"Territory", "Reputation", "Operations"});
        Label& reputationCashBoost = scene.get<Label>("reputationCashBoost");
        Node& farmScrollView = scene.get("farmScrollView");
        Node& farmunlock = scene.get("farmunlock");
        Node& farmproductioniap = scene.get("farmproductioniap");
        Node& autoClickerForveriap = scene.get("autoClickerForveriap");
    } view_{scene_};
};

} // namespace game
