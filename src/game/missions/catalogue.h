#pragma once

#include "game/missions/task.h"

#include <span>

namespace game {

/// All 111 tasks, in order.
std::span<const Task> allTasks();

/// The three tasks of a mission. There are none past the last.
std::span<const Task> tasksOf(int mission);

struct MissionReward {
    int percent; ///< Of the player's money.
    bool doubleRun;
};

MissionReward rewardOf(int mission);

} // namespace game
