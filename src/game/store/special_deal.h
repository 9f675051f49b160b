#pragma once

#include "game/core/countdown.h"
#include "game/core/panel_guard.h"

namespace game {

/// Two offers that come by themselves on the player's third visit, and stay for three days after their popup is closed.
class SpecialDeal : public Feature {
public:
    SpecialDeal(const Context& context, const PanelGuard& guard, Countdown& life);

    void countLaunch();
    bool showing() const { return view_.specialDealPopup.active(); }
    /// Has the labels say what the two offers would grant now.
    void CommonDeal();

private:
    void specialDealPopupClick();
    void specialDealPopupClose();

    const PanelGuard& guard_;
    Countdown& life_;

    struct View {
        const Directory& scene;
        Node& specialDealObject = scene.get("specialDealObject");
        Node& specialDealPopup = scene.get("specialDealPopup");
        Node& d1 = scene.get("d1");
        Label& specialDeal1Deal1Label = scene.get<Label>("specialDeal1Deal1Label");
        Label& specialDeal1Deal2Label = scene.get<Label>("specialDeal1Deal2Label");
    } view_{scene_};
};

} // namespace game
