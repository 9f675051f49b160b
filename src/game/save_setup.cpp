/*
 * Brings a save up to date in two independent ways. runTimerSteps walks a list from a stored
 * position, while seedAndMigrate seeds a new save and then runs the migrations whose own flags are
 * unset. Both lists are tied to saved numbers by position, so new entries belong at the end. Both
 * mark an entry after it has run.
 */
#include "game/save_setup.h"

#include <array>

namespace game {
namespace keys {
const IntKey timeronlyonce{"timeronlyonce"}; // The next timer step.
const IntKey runonlyonce{"runonlyonce"};
const IntKeys migrated{"firsttime", 2, 6, "nd"};
} // namespace keys

namespace {

using Step = void (*)(Features&);

// The wrappers keep the list from copying the clocks, so the originals are stamped.
void stamp(std::initializer_list<std::reference_wrapper<Countdown>> countdowns) {
    for (Countdown& countdown : countdowns) countdown.stamp();
}

/// Each came with the version that added its clocks.
constexpr auto timerSteps = std::to_array<Step>({
    [](Features& game) {
        game.farm.seed();
        game.countdowns.cdtr.stamp();
    },
    [](Features& game) {
        stamp({game.countdowns.cdt3, game.countdowns.cdt4, game.countdowns.cdtr});
    },
    [](Features& game) {
        const Countdowns& all = game.countdowns;
        stamp({all.cdt5, all.cdt6, all.cdt7, all.cdt8, all.cdt9});
    },
    [](Features& game) { game.countdowns.cdt1.stamp(); },
    [](Features& game) { game.countdowns.cdt10.clear(); },
    [](Features& game) { game.countdowns.cdt2.clear(); },
});

void seedPrestige(Features& game) {
    game.prestige.seed();
    game.perks.seed();
    game.territories.seedBasePrices();
    game.operations.seedBasePrices();
    game.countdowns.cdtr.stamp();
}

void seedFirstRun(Features& game) {
    game.territories.seedCities();
    game.operations.seed();
    game.dealers.seed();
    RowReveal::switchOn(game.context.prefs);
    game.wallet.empty();
    game.levels.seed();
    game.wardrobe.seed();
    game.videoUnlock.seed();
    game.raids.forgetEarnings();
    game.raids.drawMarks();
    seedPrestige(game);
}

int levelOfRow(Features& game, const Goal& goal) {
    if (goal.kind == Goal::Kind::DealerLevel) return game.dealers.level(goal.row);
    const auto& levels = goal.kind == Goal::Kind::GrowPlaceBought ? keys::operationsLevel : keys::territoriesLevel;
    return toLevel(game.context.prefs.get(levels[goal.row]));
}

void creditEarlierPurchases(Features& game) {
    game.board.restartCount();
    for (const Task& task : allTasks()) {
        if (task.goal.isFirstTimePurchase() && levelOfRow(game, task.goal) >= task.goal.count) {
            // Recorded directly and not through Tasks::complete, so no gate is asked and no toast
            // appears.
            game.missions.record(task);
        }
    }
}

/// They are numbered from 2, the first run being the first.
constexpr int firstMigration = 2;
constexpr auto migrations = std::to_array<Step>({
    [](Features& game) {
        seedPrestige(game);
        game.dealers.checkforreputationonlyonce();
    },
    [](Features& game) { game.videoUnlock.seed(); },
    [](Features& game) { game.territories.seedRestartBenefits(); },
    [](Features& game) { game.raids.forgetEarnings(); },
    creditEarlierPurchases,
});

} // namespace

void runTimerSteps(Features& game) {
    engine::Prefs& prefs = game.context.prefs;
    for (int number = 0; const Step step : timerSteps) {
        // The comparison raises number, so the value stored below names the next step, and that
        // one matches in the same pass. A save at 4 runs steps 4 and 5 and ends at 6, which
        // matches nothing later.
        if (prefs.get(keys::timeronlyonce) != number++) continue;
        step(game);
        prefs.set(keys::timeronlyonce, number);
    }
}

void seedAndMigrate(Features& game) {
    engine::Prefs& prefs = game.context.prefs;
    if (prefs.get(keys::runonlyonce) == 0) {
        seedFirstRun(game);
        // seedFirstRun has already seeded prestige and the video unlock, so migrations 2 and 3 are
        // marked done. Numbers 4 to 6 still run on a new save, in the loop below.
        for (const auto done : {keys::runonlyonce, keys::migrated[2], keys::migrated[3]}) prefs.set(done, 1);
    }
    for (int number = firstMigration; const Step migrate : migrations) {
        const auto done = keys::migrated[number++];
        if (prefs.get(done) != 0) continue;
        migrate(game);
        prefs.set(done, 1);
    }
}

} // namespace game
