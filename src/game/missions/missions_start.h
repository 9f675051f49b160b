#pragma once

#include "game/core/level_reward.h"
#include "game/missions/mission_progress.h"
#include "game/missions/skip_prices.h"

namespace game {

/// Brings up the missions icon and its introduction, each once per save.
class MissionsStart : public Feature {
public:
    MissionsStart(const Context& context, const MissionProgress& progress, SkipPrices& prices,
                  const LevelReward& reward);

    void refreshIcon();
    void commonUpdateMissions();
    /// Shows the introduction in 5 seconds, once the player is not busy with a run or a level reward.
    void missioniconfunction();

private:
    const MissionProgress& progress_;
    SkipPrices& prices_;
    const LevelReward& reward_;

    struct View {
        const Directory& scene;
        Node& missionsIcon = scene.get("missionsIcon");
        Node& missioniconPopup = scene.get("missioniconPopup");
    } view_{scene_};
};

} // namespace game
