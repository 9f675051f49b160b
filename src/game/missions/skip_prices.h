#pragma once

#include "game/core/feature.h"
#include "game/missions/task.h"

namespace game {

/// What it costs to skip the task in each of the board's three slots.
class SkipPrices : public Feature {
public:
    explicit SkipPrices(const Context& context) : Feature(context) {}

    /// Slots count from 1.
    const Amount& price(int slot) const;
    /// Half as much again as the player has now.
    void setFromMoney();
    void refreshLabels();

private:
    Labels missionPriceLabel_ = scene_.array<Label>("missionPriceLabel", tasksPerMission);
};

} // namespace game
