/*
 * Turns reports of purchases, idle time, amounts and taps into completed tasks. A report names a
 * goal kind; the catalogue is searched for unrecorded tasks of that kind whose gate is open and
 * whose goal is met, and these go to complete. There the task is recorded first, and a second set
 * of gate rules decides whether the player also sees a toast. When the toast closes, the check for
 * a finished mission follows.
 */
#include "game/missions/tasks.h"

#include "game/core/amounts.h"
#include "game/core/keys.h"

namespace game {
namespace keys {
const IntKey veedbodycount{"veedbodycount"};
} // namespace keys

using Kind = Goal::Kind;

template <class Test> void Tasks::report(Kind kind, Test isMet) {
    for (const Task& task : allTasks()) {
        // The gate is asked before the goal because isMet may have side effects: bodyTapped counts
        // the tap inside it, so a task that is recorded or gated must not reach it.
        if (task.goal.kind == kind && records(task, task.gate) && isMet(task)) complete(task, task.gate);
    }
}

void Tasks::cityBought(int row, int level) {
    // CityLevel is met by the purchase that lands exactly on its count: with a count of 10, level
    // 10 meets it and level 11 does not.
    report(Kind::CityLevel, [&](const Task& task) { return task.goal.row == row && level == task.goal.count; });
    report(Kind::CityBought, [&](const Task& task) { return task.goal.row == row; });
    report(Kind::CityMoreLevels,
           [&](const Task& task) { return task.goal.row == row && level >= progress_.target(task); });
}

void Tasks::growPlaceBought(int row, int level) {
    report(Kind::GrowPlaceBought, [&](const Task& task) { return task.goal.row == row; });
    report(Kind::GrowPlaceMoreLevels,
           [&](const Task& task) { return task.goal.row == row && level >= progress_.target(task); });
}

void Tasks::dealerBought(int row, int level) {
    report(Kind::DealerLevel, [&](const Task& task) { return task.goal.row == row && level == task.goal.count; });
}

void Tasks::idleFor(int seconds) {
    report(Kind::Idle, [&](const Task& task) { return seconds >= task.goal.seconds; });
}

void Tasks::amountReached(Kind kind, const Amount& amount) {
    report(kind, [&](const Task& task) { return amount >= decimal(task.goal.amount); });
}

void Tasks::bodyTapped() {
    // Only taps that pass the task's gate are counted.
    report(Kind::BodyChanges, [this](const Task& task) {
        prefs_.add(keys::veedbodycount, 1);
        return prefs_.get(keys::veedbodycount) >= task.goal.count;
    });
}

void Tasks::happened(Kind kind) {
    report(kind, [](const Task&) { return true; });
}

bool Tasks::records(const Task& task, Gate gate) const {
    if (progress_.recorded(task)) return false;
    const bool calm = !progress_.coolingDown();
    switch (gate) {
    case Gate::Reached: return progress_.reached(task.mission) && calm;
    case Gate::Current: return progress_.current() == task.mission && calm;
    case Gate::Calm: return calm;
    case Gate::Quietly: return progress_.reached(task.mission);
    // These gates ask nothing more than that the task is unrecorded.
    case Gate::Anytime:
    case Gate::Ahead:
    case Gate::Judged: break;
    }
    return true;
}

bool Tasks::toasts(const Task& task, Gate gate) const {
    const bool calm = !progress_.coolingDown();
    switch (gate) {
    case Gate::Anytime:
    case Gate::Calm:
    case Gate::Quietly: return progress_.current() == task.mission && calm;
    case Gate::Ahead: return progress_.reached(task.mission) && calm;
    case Gate::Judged: return progress_.current() == task.mission;
    // For these two, records has already demanded as much, so their toast needs no further test.
    case Gate::Reached:
    case Gate::Current: break;
    }
    return true;
}

void Tasks::complete(const Task& task, Gate gate) {
    // This method is public and may be called with a gate other than the task's own, so it asks
    // again.
    if (!records(task, gate)) return;
    progress_.record(task);
    if (!toasts(task, gate)) return;
    view_.missionPopup.show();
    view_.missionPopupLabel.setText(task.text);
    missionPopupClose(toastTime);
}

void Tasks::missionPopupClose(engine::Seconds wait) {
    // The close is never cancelled: each toast brings its own completion check.
    scheduler_.after(wait, [this] {
        view_.missionPopup.hide();
        reveal_.commonMissionsComplete();
    });
}

} // namespace game
