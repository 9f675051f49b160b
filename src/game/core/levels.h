#pragma once

#include "game/core/feature.h"
#include "game/core/level_reward.h"

namespace game {

/// The player's level and its bar.
class Levels : public Feature {
public:
    Levels(const Context& context, LevelReward& reward);

    /// Level 1 with nothing earned.
    void seed();
    /// Back to level 1. The packaging is locked again, unless the player took the unlock-all offer.
    void reset();

    /// The level check, and then the bar.
    void check();
    /// The bar. It also counts the levels past 30.
    void levelCalucation();
    void refreshLabel();

    /// Runs the check in 5 seconds and then `afterwards`, unless such a check is already waiting.
    void waittolevelupdate(std::function<void()> afterwards);

private:
    void commonlevelCalucation();
    void levelUp(int level);
    void openRewardOnce(engine::IntKey opened);
    void makeCurrent(int level);

    engine::Audio& audio_;
    LevelReward& reward_;
    /// Element n is what level n needs to be left behind.
    std::vector<Amount> goals_;
    Amount barFill_;                                  ///< Kept, so that a frame allocates nothing.
    engine::Timer waittolevelupdatebool_{scheduler_}; ///< Runs while a delayed check waits.

    struct View {
        const Directory& scene;
        Node& levelIndicator = scene.get("levelIndicator");
        Label& gameLevelLabel = scene.get<Label>("gameLevelLabel");
    } view_{scene_};
};

} // namespace game
