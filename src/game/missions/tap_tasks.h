#pragma once

#include "game/missions/tasks.h"

#include <map>

namespace game {

/// The tasks that ask for a number of taps. A tap starts a run, and the run is judged once its count is reached,
/// however long after its limit that is.
class TapTasks : public Feature {
public:
    TapTasks(const Context& context, const MissionProgress& progress, Tasks& tasks);

    void countTap();

private:
    struct Run {
        Run(const Task& of, engine::Scheduler& scheduler) : task(of), missionClickBool(scheduler) {}

        const Task& task;
        engine::Timer missionClickBool; ///< Ticks once a second while the run is on.
        int missionsClickTimer = 0;     ///< Its ticks so far.
    };

    bool mayStart(const Run& run) const;
    void tick(Run& run);

    const MissionProgress& progress_;
    Tasks& tasks_;
    std::map<std::string_view, Run> runs_;
    int touchonlycount_ = 0; ///< All runs share it, and each start sets it back.
};

} // namespace game
