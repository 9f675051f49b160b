/*
 * Counts taps against the tap tasks: countTap raises the shared count and starts runs, and a timer
 * in each run compares that count with its goal.
 */
#include "game/missions/tap_tasks.h"

namespace game {

TapTasks::TapTasks(const Context& context, const MissionProgress& progress, Tasks& tasks)
    : Feature(context), progress_(progress), tasks_(tasks) {
    for (const Task& task : allTasks()) {
        if (task.goal.kind == Goal::Kind::Taps) runs_.try_emplace(task.goal.run, task, scheduler_);
    }
}

void TapTasks::countTap() {
    if (!progress_.levelIsHighEnough()) return;
    ++touchonlycount_;
    for (auto& named : runs_) {
        Run& run = named.second;
        if (!mayStart(run)) continue;
        run.missionsClickTimer = 0;
        // The tap that starts a run is not counted, so a goal of 10 takes ten more.
        touchonlycount_ = 0;
        run.missionClickBool.every(1s, [this, &run] { tick(run); });
    }
}

bool TapTasks::mayStart(const Run& run) const {
    if (run.missionClickBool.running() || progress_.done(run.task)) return false;
    return run.task.mission == 1 || (progress_.reached(run.task.mission) && !progress_.coolingDown());
}

void TapTasks::tick(Run& run) {
    const Goal& goal = run.task.goal;
    ++run.missionsClickTimer;
    if (touchonlycount_ < goal.count) return;
    run.missionClickBool.stop();
    // Zero seconds means no limit. With a limit of 5, the fifth tick still completes the task and
    // the sixth does not.
    if (goal.seconds == 0 || run.missionsClickTimer <= goal.seconds) tasks_.complete(run.task, run.task.gate);
}

} // namespace game
