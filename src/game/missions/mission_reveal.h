#pragma once

#include "game/missions/mission_board.h"

namespace game {

/// The reward box of a finished mission, from closed to ready to claim. Nothing of it is saved.
class MissionReveal : public Feature {
public:
    MissionReveal(const Context& context, const MissionProgress& progress, MissionBoard& board);

    /// Opens the board on the closed box, over whatever is showing, if a mission is finished.
    void commonMissionsComplete();
    void rewind() { view_.missionPlayReward.rewind(); }

private:
    void missionOpenBtnClick();
    void missionPopupWaitTillOpenClose(engine::Seconds wait);

    const MissionProgress& progress_;
    MissionBoard& board_;
    engine::Timer sequence_{scheduler_};

    struct View {
        const Directory& scene;
        Node& missionRewardObject = scene.get("missionRewardObject");
        Node& missionPlayRewardObject = scene.get("missionPlayRewardObject");
        engine::SpriteAnimation& missionPlayReward = scene.get<engine::SpriteAnimation>("missionPlayReward");
        Label& missionrewardLabel = scene.get<Label>("missionrewardLabel");
        Node& missionOpenBtn = scene.get("missionOpenBtn");
        Node& missionClaimBtn = scene.get("missionClaimBtn");
        Nodes missionsRewards = scene.array("missionsRewards", missionCount);
    } view_{scene_};
};

} // namespace game
