#include "game/missions/mission_progress.h"

#include "game/core/keys.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace keys {
namespace {

/// One key to each task, in the catalogue's order. The pattern takes the mission and the task's number.
std::vector<IntKey> perTask(std::string_view pattern) {
    std::vector<IntKey> keys;
    for (const Task& task : allTasks()) {
        keys.emplace_back(fmt::format(fmt::runtime(pattern), task.mission, task.number));
    }
    return keys;
}

} // namespace

const std::vector<IntKey> taskDone = perTask("completedmission{}task{}");
const std::vector<IntKey> taskCounted = perTask("completedmission{}task{}onlyonce");
const std::vector<IntKey> missiontocomplete = perTask("missiontocomplete{}{}");
const IntKeys completed{"completed", 0, (missionCount * tasksPerMission) - 1};
const IntKeys completedmission{"completedmission", 1, missionCount};
const IntKey excuteonlyoncePrestige{"excuteonlyoncePrestige"};
} // namespace keys

const Task* firstOpenTask(const engine::Prefs& prefs, int slot) {
    for (const Task& task : allTasks()) {
        const bool closed =
            prefs.isSet(keys::taskDone[task.index()]) || prefs.isSet(keys::completedmission[task.mission]);
        if (task.number == slot && !closed) return &task;
    }
    return nullptr;
}

bool MissionProgress::levelIsHighEnough() const {
    return prefs_.get(keys::gamelevel) >= 2;
}

bool MissionProgress::done(const Task& task) const {
    return prefs_.isSet(keys::taskDone[task.index()]);
}

bool MissionProgress::recorded(const Task& task) const {
    return prefs_.get(keys::completed[task.index()]) != 0;
}

void MissionProgress::record(const Task& task) {
    prefs_.set(keys::taskDone[task.index()], 1);
    prefs_.set(keys::completed[task.index()], 1);
}

bool MissionProgress::countOnce(const Task& task) {
    const bool fresh = prefs_.get(keys::taskCounted[task.index()]) == 0;
    prefs_.set(keys::taskCounted[task.index()], 1);
    return fresh;
}

bool MissionProgress::claimed(int mission) const {
    return prefs_.isSet(keys::completedmission[mission]);
}

void MissionProgress::claim(int mission) {
    prefs_.set(keys::completedmission[mission], 1);
}

std::optional<int> MissionProgress::current() const {
    for (int mission = 1; mission <= missionCount; ++mission) {
        if (!claimed(mission)) return mission;
    }
    return {};
}

std::optional<int> MissionProgress::firstFinished() const {
    for (int mission = 1; mission <= missionCount; ++mission) {
        const bool allDone = std::ranges::all_of(tasksOf(mission), [this](const Task& task) { return done(task); });
        if (allDone && !claimed(mission)) return mission;
    }
    return {};
}

bool MissionProgress::coolingDown() const {
    return prefs_.get(keys::missionNexttimerbuffer) > 0;
}

int MissionProgress::target(const Task& task) const {
    return prefs_.get(keys::missiontocomplete[task.index()]);
}

void MissionProgress::setTarget(const Task& task, int level) {
    prefs_.set(keys::missiontocomplete[task.index()], level);
}

void MissionProgress::reopenPurchasesOnce() {
    if (prefs_.get(keys::excuteonlyoncePrestige) != 0) return;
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
