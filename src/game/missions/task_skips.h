#pragma once

#include "game/core/wallet.h"
#include "game/missions/tasks.h"

namespace game {

/// Paying to have one of the board's three tasks done.
class TaskSkips : public Feature {
public:
    struct Uses {
        Wallet& wallet;
        const MissionProgress& progress;
        const SkipPrices& prices;
        MissionBoard& board;
        Tasks& tasks;
    };

    TaskSkips(const Context& context, const Uses& uses);

private:
    void bindSlot(int slot);
    void skip(int slot);

    Uses uses_;
};

} // namespace game
