/*
 * Leads the player through the reward box in timed steps. The closed box comes up with its open
 * button; pressing that plays the animation, a second later the mission's reward appears, and a
 * second after that the claim button. Which mission is meant is asked of the progress at each
 * step, not remembered.
 */
#include "game/missions/mission_reveal.h"

#include <fmt/core.h>

namespace game {

MissionReveal::MissionReveal(const Context& context, const MissionProgress& progress, MissionBoard& board)
    : Feature(context), progress_(progress), board_(board) {
    bind("commonMissionsComplete", &MissionReveal::commonMissionsComplete);
    bind("missionOpenBtnClick", &MissionReveal::missionOpenBtnClick);
}

void MissionReveal::commonMissionsComplete() {
    hideAll(view_.missionsRewards);
    view_.missionPlayRewardObject.hide();
    view_.missionRewardObject.show();
    if (const auto mission = progress_.firstFinished()) {
        board_.open(MissionBoard::rewardPage);
        view_.missionrewardLabel.setText(fmt::format("You finished Mission {}", *mission));
        view_.missionClaimBtn.hide();
        view_.missionOpenBtn.show();
    }
    rewind();
}

void MissionReveal::missionOpenBtnClick() {
    view_.missionPlayRewardObject.show();
    view_.missionRewardObject.hide();
    view_.missionPlayReward.play();
    // Hidden at once, so that a second press cannot start the sequence again.
    view_.missionOpenBtn.hide();
    missionPopupWaitTillOpenClose(1s);
}

void MissionReveal::missionPopupWaitTillOpenClose(engine::Seconds wait) {
    sequence_.after(wait, [this] {
        view_.missionOpenBtn.hide();
        // Missions count from 1 and the reward nodes from 0, so mission 1 shows node 0.
        if (const auto mission = progress_.firstFinished()) showOnly(view_.missionsRewards, *mission - 1);
        sequence_.after(1s, [this] { view_.missionClaimBtn.show(); });
    });
}

} // namespace game
