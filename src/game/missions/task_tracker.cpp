/*
 * Reports idle time, money and farm figures to the tasks, which judge the goals.
 */
#include "game/missions/task_tracker.h"

#include "game/core/keys.h"

namespace game {

void TaskTracker::waittimeingame() {
    if (!progress_.levelIsHighEnough()) return;
    // Idle time stands still during a cool-down, while the reports below go on.
    if (!progress_.coolingDown()) ++ingamewaitTime_;

    tasks_.idleFor(ingamewaitTime_);
    tasks_.amountReached(Goal::Kind::Money, prefs_.get(keys::gamescore));
    tasks_.amountReached(Goal::Kind::FarmSpeed, prefs_.get(keys::totalhrs));
    tasks_.amountReached(Goal::Kind::FarmCapacity, prefs_.get(keys::totalcapacity));
}

} // namespace game
