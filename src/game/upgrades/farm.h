#pragma once

#include "game/core/levels.h"
#include "game/upgrades/farm_clock.h"
#include "game/upgrades/upgrade_panels.h"

namespace game {

/// The weed farm's panel, its collection and its unlocking.
class Farm : public Feature {
public:
    /// The earnings within one level that unlock the farm.
    static constexpr int unlockedAt = 500;

    struct Uses {
        const PanelGuard& guard;
        Wallet& wallet;
        Income& income;
        Levels& levels;
        const LevelReward& levelReward;
        Ads& ads;
        Tasks& tasks;
        UpgradePanels& panels;
    };

    Farm(const Context& context, const Uses& uses);

    /// A new game's farm.
    void seed();
    void reset();
    void doubleProduction();

    void refreshIcon();
    void unlockWhenDue();
    /// The tutorial's last screen follows the unlock popup, once no level reward is in the way.
    void showTutorialWhenDue();

    void HandleShowResultFarm(ShowResult result);

private:
    void FarmClick();
    void collectFarmClick();
    void increaseFarmClick();
    void magicBallVideoFarmClick();
    void farmUnlockclose();
    /// Pays the stored money `times` over and the perk's bonus once, and empties the farm. Returns what it paid.
    Amount collect(int times);

    Uses uses_;
    CountDownTimer& cdt_;
    bool calimGiftOnce_ = false; ///< The tutorial screen is due.

    struct View {
        const Directory& scene;
        Node& farm = scene.get("farm");
        Node& farmIcon = scene.get("farmIcon");
        Node& watchAnAdFarm = scene.get("watchAnAdFarm");
        Node& farmUnlockpopup = scene.get("farmUnlockpopup");
        Node& tutoria3 = scene.get("tutoria3");
        Node& noAdsPopup = scene.get("noAdsPopup");
        Node& watchAdpopup = scene.get("watchAdpopup");
        Label& watchAdpopupLabel = scene.get<Label>("watchAdpopupLabel");
    } view_{scene_};
};

} // namespace game
