#pragma once

#include "game/missions/tasks.h"

namespace game {

/// Watches for the goals that no button meets: staying idle, and the marks on money and on the farm.
class TaskTracker : public Feature {
public:
    TaskTracker(const Context& context, const MissionProgress& progress, Tasks& tasks)
        : Feature(context), progress_(progress), tasks_(tasks) {}

    /// Once a second.
    void waittimeingame();
    void restartIdleTime() { ingamewaitTime_ = 0; }

private:
    const MissionProgress& progress_;
    Tasks& tasks_;
    int ingamewaitTime_ = 0;
};

} // namespace game
