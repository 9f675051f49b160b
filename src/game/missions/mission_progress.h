#pragma once

#include "engine/prefs.h"
#include "game/missions/catalogue.h"

#include <optional>

namespace game {

/// What the save says of the tasks and missions. The scene reads it too.
class MissionRecord {
public:
    explicit MissionRecord(const engine::Prefs& prefs) : saved_(prefs) {}

    /// Missions begin at the player's second level.
    bool levelIsHighEnough() const;

    bool done(const Task& task) const;
    /// The once-guard: no task is recorded while it is set.
    bool recorded(const Task& task) const;

    bool claimed(int mission) const;
    /// Whether the mission before it is claimed.
    bool reached(int mission) const { return mission == 1 || claimed(mission - 1); }
    /// The lowest unclaimed mission.
    std::optional<int> current() const;
    /// The lowest unclaimed mission with all its tasks done, whatever the state of those below it.
    std::optional<int> firstFinished() const;
    /// The first task in one of the board's slots that is neither done nor in a claimed mission. If the current
    /// mission's is done by now, it is a later mission's.
    const Task* firstOpenTask(int slot) const;
    bool coolingDown() const;

    /// The level that a task asking for more levels has set its row.
    int target(const Task& task) const;

private:
    const engine::Prefs& saved_;
};

/// The same, and what changes it.
class MissionProgress : public MissionRecord {
public:
    explicit MissionProgress(engine::Prefs& prefs) : MissionRecord(prefs), prefs_(prefs) {}

    void record(const Task& task);
    /// Whether the board has yet to count this task. It says so only once.
    bool countOnce(const Task& task);
    void claim(int mission);
    void setTarget(const Task& task, int level);

    /// At a save's first restart, the purchases asked for after the first claimed mission are to be made again.
    void reopenPurchasesOnce();

private:
    engine::Prefs& prefs_;
};

} // namespace game
