#pragma once

#include "engine/prefs.h"
#include "game/missions/catalogue.h"

#include <optional>

namespace game {

/// The first open task in one of the board's slots. If the current mission's is done by now, it is a later mission's.
const Task* firstOpenTask(const engine::Prefs& prefs, int slot);

/// The saved state of the tasks and missions.
class MissionProgress {
public:
    explicit MissionProgress(engine::Prefs& prefs) : prefs_(prefs) {}

    /// Missions begin at the player's second level.
    bool levelIsHighEnough() const;

    bool done(const Task& task) const;
    /// The once-guard: no task is recorded while it is set.
    bool recorded(const Task& task) const;
    void record(const Task& task);
    /// Whether the board has yet to count this task. It says so only once.
    bool countOnce(const Task& task);

    bool claimed(int mission) const;
    void claim(int mission);
    /// Whether the mission before it is claimed.
    bool reached(int mission) const { return mission == 1 || claimed(mission - 1); }
    /// The lowest unclaimed mission.
    std::optional<int> current() const;
    /// The lowest unclaimed mission with all its tasks done, whatever the state of those below it.
    std::optional<int> firstFinished() const;
    bool coolingDown() const;

    /// The level that a task asking for more levels has set its row.
    int target(const Task& task) const;
    void setTarget(const Task& task, int level);

    /// At a save's first restart, the purchases asked for after the first claimed mission are to be made again.
    void reopenPurchasesOnce();

private:
    engine::Prefs& prefs_;
};

} // namespace game
