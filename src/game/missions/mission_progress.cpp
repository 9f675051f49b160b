/*
 * Keeps the state of tasks and missions as flags in the save and answers questions about them by
 * reading those flags afresh, with no copy in memory. Tasks are looked up by their place in the
 * catalogue, from 0, and missions by their number, from 1. A mission moves on in two steps: its
 * tasks are recorded as done, then the mission itself is claimed.
 */
#include "game/missions/mission_progress.h"

#include "game/core/keys.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace keys {
namespace {

/// One key to each task, in the catalogue's order. The pattern takes the mission and the task's number.
std::vector<IntKey> perTask(std::string_view pattern) {
    // The order has to match Task::index(), which picks from these lists: mission 2, task 1 has
    // index 3 and so finds the fourth key.
    std::vector<IntKey> keys;
    for (const Task& task : allTasks()) {
        keys.emplace_back(fmt::format(fmt::runtime(pattern), task.mission, task.number));
    }
    return keys;
}

} // namespace

// These strings name entries in existing saves, so changing a pattern would lose the progress
// stored under it.
const std::vector<IntKey> taskDone = perTask("completedmission{}task{}");
const std::vector<IntKey> taskCounted = perTask("completedmission{}task{}onlyonce");
const std::vector<IntKey> missiontocomplete = perTask("missiontocomplete{}{}");
// Runs from 0 to 37 * 3 - 1 = 110, one key for each task index.
const IntKeys completed{"completed", 0, (missionCount * tasksPerMission) - 1};
const IntKeys completedmission{"completedmission", 1, missionCount};
const IntKey excuteonlyoncePrestige{"excuteonlyoncePrestige"};
} // namespace keys

bool MissionRecord::levelIsHighEnough() const {
    return saved_.get(keys::gamelevel) >= 2;
}

bool MissionRecord::done(const Task& task) const {
    return saved_.isSet(keys::taskDone[task.index()]);
}

bool MissionRecord::recorded(const Task& task) const {
    return saved_.get(keys::completed[task.index()]) != 0;
}

void MissionProgress::record(const Task& task) {
    // Both flags go up together here and down together in reopenPurchasesOnce. A guard left
    // standing would keep a reopened task from being recorded again.
    prefs_.set(keys::taskDone[task.index()], 1);
    prefs_.set(keys::completed[task.index()], 1);
}

bool MissionProgress::countOnce(const Task& task) {
    // Read before the mark is set, or the answer would be false even the first time.
    const bool fresh = prefs_.get(keys::taskCounted[task.index()]) == 0;
    prefs_.set(keys::taskCounted[task.index()], 1);
    return fresh;
}

bool MissionRecord::claimed(int mission) const {
    return saved_.isSet(keys::completedmission[mission]);
}

void MissionProgress::claim(int mission) {
    prefs_.set(keys::completedmission[mission], 1);
}

std::optional<int> MissionRecord::current() const {
    for (int mission = 1; mission <= missionCount; ++mission) {
        if (!claimed(mission)) return mission;
    }
    return {};
}

std::optional<int> MissionRecord::firstFinished() const {
    for (int mission = 1; mission <= missionCount; ++mission) {
        const bool allDone = std::ranges::all_of(tasksOf(mission), [this](const Task& task) { return done(task); });
        if (allDone && !claimed(mission)) return mission;
    }
    return {};
}

const Task* MissionRecord::firstOpenTask(int slot) const {
    for (const Task& task : allTasks()) {
        if (task.number == slot && !done(task) && !claimed(task.mission)) return &task;
    }
    return nullptr;
}

bool MissionRecord::coolingDown() const {
    return saved_.get(keys::missionNexttimerbuffer) > 0;
}

int MissionRecord::target(const Task& task) const {
    return saved_.get(keys::missiontocomplete[task.index()]);
}

void MissionProgress::setTarget(const Task& task, int level) {
    prefs_.set(keys::missiontocomplete[task.index()], level);
}

void MissionProgress::reopenPurchasesOnce() {
    if (prefs_.get(keys::excuteonlyoncePrestige) != 0) return;
    // With no mission claimed the search stops at 37, no task lies beyond it, and nothing is
    // reopened. With mission 1 claimed, the purchases of missions 2 to 37 are.
    int firstClaimed = 1;
    while (firstClaimed < missionCount && !claimed(firstClaimed)) ++firstClaimed;
    for (const Task& task : allTasks()) {
        if (task.mission <= firstClaimed || !task.goal.isFirstTimePurchase()) continue;
        prefs_.set(keys::taskDone[task.index()], 0);
        prefs_.set(keys::completed[task.index()], 0);
    }
    prefs_.set(keys::excuteonlyoncePrestige, 1);
}

} // namespace game
