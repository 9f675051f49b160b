/*
 * Turns a press of the claim button into the reward and readies the next mission. The counter is
 * cleared before the board is drawn again, since that drawing already counts tasks of the next
 * mission that are done.
 */
#include "game/missions/mission_claim.h"

#include "game/core/amounts.h"

namespace game {

MissionClaim::MissionClaim(const Context& context, const Uses& uses) : Feature(context), uses_(uses) {
    bind("missionsclaimReward", &MissionClaim::missionsclaimReward);
}

void MissionClaim::missionsclaimReward() {
    uses_.effects.commonCashMission();
    if (const auto mission = uses_.progress.firstFinished()) pay(*mission);

    uses_.board.restartCount();
    uses_.board.commonMissions();
    uses_.board.closeAll();
    uses_.reveal.rewind();
    // After the last mission there is nothing to wait for, so no cool-down begins.
    if (!uses_.progress.claimed(missionCount)) uses_.coolDown.begin();
}

void MissionClaim::pay(int mission) {
    const MissionReward reward = rewardOf(mission);
    uses_.wallet.grant(percentOf(uses_.wallet.money(), reward.percent));
    if (reward.doubleRun) autoclickerPopUpthree_.show();
    uses_.prices.setFromMoney();
    for (const Task& task : tasksOf(mission + 1)) prepare(task);
    // Claiming comes last: it makes the next mission count as reached, and by then its targets are
    // set.
    uses_.progress.claim(mission);
}

// What the player did before the mission was reached does not count for these tasks.
void MissionClaim::prepare(const Task& task) {
    const Goal& goal = task.goal;
    if (goal.kind == Goal::Kind::Idle) uses_.tracker.restartIdleTime();
    if (goal.asksForMoreLevels()) {
        const auto& levels = goal.kind == Goal::Kind::CityMoreLevels ? keys::territoriesLevel : keys::operationsLevel;
        // A row at level 4 and a count of 5 give a target of 9.
        uses_.progress.setTarget(task, toLevel(prefs_.get(levels[goal.row])) + goal.count);
    }
}

} // namespace game
