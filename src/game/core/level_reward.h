/*
 * Lets the level rules set a title and open the panel, while the panel's own button closes it and
 * hands over to a callback.
 */
#pragma once

#include "game/core/clock_badge.h"
#include "game/core/feature.h"

namespace game {

/// The panel that celebrates a level, and leads to the packaging that it unlocks.
class LevelReward : public Feature {
public:
    LevelReward(const Context& context, ClockBadge& badge, std::function<void()> presentPackaging);

    void setTitle(std::string_view title) { view_.claimgiftLabel.setText(title); }
    void commonClaimReward();
    bool showing() const { return view_.ClaimGift.active(); }

private:
    void ClaimRewardClick();

    ClockBadge& badge_;
    // Called on each claim without a check, so it must not be empty.
    std::function<void()> presentPackaging_;

    struct View {
        // Must stay the first member, because the ones below are initialised from it in order of
        // declaration.
        const Directory& scene;
        Node& ClaimGift = scene.get("ClaimGift");
        Label& claimgiftLabel = scene.get<Label>("claimgiftLabel");
        Node& mainMenu = scene.get("mainMenu");
        Node& weedpacket = scene.get("weedpacket");
        Nodes panels = scene.all({"Reputation", "Territory", "Operations", "autoclickerPopUp", "store", "customization",
                                  "farm", "MagicBallPopUp"});
    } view_{scene_};
};

} // namespace game
