#pragma once

#include "game/core/countdown.h"
#include "game/core/effects.h"
#include "game/core/wallet.h"
#include "game/missions/task_tracker.h"

namespace game {

/// Pays a finished mission, sets up the next and starts the cool-down between them.
class MissionClaim : public Feature {
public:
    struct Uses {
        Wallet& wallet;
        Effects& effects;
        Countdown& coolDown;
        MissionProgress& progress;
        SkipPrices& prices;
        MissionBoard& board;
        MissionReveal& reveal;
        TaskTracker& tracker;
    };

    MissionClaim(const Context& context, const Uses& uses);

private:
    void missionsclaimReward();
    void pay(int mission);
    void prepare(const Task& task);

    Uses uses_;
    Node& autoclickerPopUpthree_ = scene_.get("autoclickerPopUpthree");
};

} // namespace game
