/*
 * Plays the game through its buttons and reads the saved keys to see whether a goal is met. until
 * repeats a small step, and visit presses a chain of buttons. claimMissions gets the player
 * established, then takes the missions in rising order, handing unfinished tasks to workOn. Loops
 * nest: one try at a task may hold many tries at raising money.
 */
#include "whole/career.h"

#include "game/core/amounts.h"
#include "game/dealers/dealer_table.h"
#include "game/missions/catalogue.h"
#include "game/upgrades/cities.h"
#include "game/upgrades/grow_places.h"
#include "whole/way_back.h"

#include <fmt/core.h>

namespace {

using engine::Amount;

/// More than it takes to buy every row of a panel three times.
constexpr int mostTries = 200;
constexpr int levelThatRevealsRows = 3;
constexpr int hoursInADay = 24;

} // namespace

// The keys are built from the second word and a row number, as in territoriesPrice0 and
// territoriesLevel0.
const Career::Track Career::cities{"TeritoryClick", "territories", game::cities};
const Career::Track Career::growPlaces{"OperationsClick", "operations", game::growPlaces};

// Done is asked before the first try, so an aim already met costs nothing, and again after the
// last, so success on the 200th try still counts.
template <class Done, class Try> void Career::until(const std::string& aim, Done done, Try tryOnce) {
    for (int tries = 0; !done(); ++tries) {
        if (tries == mostTries) throw std::runtime_error("the player cannot " + aim);
        tryOnce();
    }
}

// Stops silently at the first button that cannot be pressed. The callers' loops judge by the save
// and start the chain over.
void Career::visit(std::initializer_list<std::string_view> handlers) {
    returnToMainScreen(player_);
    for (const std::string_view handler : handlers) {
        if (!player_.canPress(handler)) return;
        player_.press(handler);
    }
}

void Career::claimMissions(int last) {
    getEstablished();
    for (int mission = 1; mission <= last; ++mission) claimMission(mission);
}

// The first 500 are tapped for. The missions need the farm, which they open, and level 2.
void Career::getEstablished() {
    const auto tapAWhile = [this] {
        returnToMainScreen(player_);
        for (int taps = 0; taps < 30; ++taps) player_.tap();
    };
    until(
        "open the farm", [&] { return player_.number("operationsunlock") == 1; }, tapAWhile);
    until(
        "reach level 2", [&] { return player_.number("gamelevel") >= 2; },
        [&] {
            buyNextDealer();
            tapAWhile();
        });
}

void Career::claimMission(int mission) {
    until(
        "sit out the cool-down", [&] { return player_.number("missionNexttimerbuffer") <= 0; },
        [&] {
            player_.away(60);
            player_.wait(1);
        });
    for (const game::Task& task : game::tasksOf(mission)) {
        // Task 1 of mission 2 gives completedmission2task1. If that is already 1, no work is done.
        const std::string done = fmt::format("completedmission{}task{}", mission, task.number);
        until(
            fmt::format("finish task {} of mission {}", task.number, mission),
            [&] { return player_.number(done) == 1; }, [&] { workOn(task.goal); });
    }
    until(
        fmt::format("claim mission {}", mission),
        [&] { return player_.number(fmt::format("completedmission{}", mission)) == 1; },
        [&] {
            player_.wait(1);
            returnToMainScreen(player_);
        });
}

// Makes one step towards the goal, and claimMission calls it until the task's key turns 1. Cases
// that break get the extra second at the end, and those that return do not.
void Career::workOn(const game::Goal& goal) {
    using enum game::Goal::Kind;
    switch (goal.kind) {
    case CityLevel:
    case CityBought:
    case CityMoreLevels: buyTowards(cities, goal.row); return;
    case GrowPlaceBought:
    case GrowPlaceMoreLevels: buyTowards(growPlaces, goal.row); return;
    case DealerLevel: buyNextDealer(); return;
    case FarmCollection: collectFarm(game::decimal(goal.amount)); return;
    case PaperBody:
    case BodyChanges: visit({"CustomizeClick", "PaperBodyClick"}); return;
    case Video: watchVideo(); return;
    case Taps:
        returnToMainScreen(player_);
        for (int taps = 0; taps < goal.count && player_.canPress("StoreClick"); ++taps) player_.tap();
        break;
    case Idle: player_.wait(goal.seconds); break;
    case Money: raiseMoney(game::decimal(goal.amount)); break;
    case FarmSpeed:
    case FarmCapacity: doubleFarm(); break;
    case Feedback:
        visit({"RankingClick", "feedback"});
        player_.wait(8);
        break;
    }
    // These are judged once a second.
    player_.wait(1);
}

void Career::raiseMoney(const Amount& amount) {
    until(
        "raise " + amount.get_str(), [&] { return player_.money() >= amount; },
        [&] {
            // The button is chosen afresh on each try, so doubleBalanceClick takes over once the
            // balance reaches 1,000,000.
            visit({"StoreClick", player_.money() < 1'000'000 ? "cashBoostClick" : "doubleBalanceClick"});
        });
}

// A row is hidden until those before it have grown, so they come first.
void Career::buyTowards(const Track& track, int row) {
    // If row 2 is wanted and rows 0 and 1 are at levels 3 and 1, next stops at 1 and this call
    // tries to buy row 1.
    int next = 0;
    while (next < row && player_.number(fmt::format("{}Level{}", track.keys, next)) >= levelThatRevealsRows) ++next;
    raiseMoney(player_.amount(fmt::format("{}Price{}", track.keys, next)));
    visit({track.opener, track.rows[next].handler});
}

void Career::buyNextDealer() {
    for (int row = 0; const game::Dealer& dealer : game::dealerTable) {
        // The number must move on even for a skipped dealer, since it ties the table's order to
        // the price keys.
        const std::string price = fmt::format("reputationPrice{}", row++);
        if (player_.text(price) == "-") continue;
        raiseMoney(player_.amount(price));
        visit({"ReputationClick", dealer.handler});
        return;
    }
}

void Career::doubleFarm() {
    visit({"StoreClick", "doublefarmproductionbrinewellworksClick"});
}

// An amount of 2400 needs a capacity of 2400 and 100 an hour, because the farm is then left for
// one day, or 86,400 seconds.
void Career::collectFarm(const Amount& amount) {
    until(
        "grow the farm",
        [&] { return player_.amount("totalcapacity") >= amount && player_.amount("totalhrs") * hoursInADay >= amount; },
        [&] { doubleFarm(); });
    player_.away(hoursInADay * 60 * 60);
    visit({"FarmClick", "collectFarmClick"});
}

// A launch has one video, which takes a moment to load.
void Career::watchVideo() {
    player_.quit();
    player_.launch();
    player_.wait(1);
    visit({"MagicBallClick", "magicBallVideoClick"});
    player_.wait(6);
}

void Career::restartForBongs() {
    const std::int64_t bongs = player_.number("totalbongs");
    until(
        "restart", [&] { return player_.number("totalbongs") > bongs; },
        [&] {
            // One more than the present balance is not yet met, so each try goes to the store at
            // least once.
            raiseMoney(player_.money() + 1);
            visit({"promtAtBongPopup"});
            for (const std::string& handler : player_.buttons()) {
                if (handler.starts_with("restart")) player_.press(handler);
            }
            if (player_.canPress("ResetYesClick")) player_.press("ResetYesClick");
        });
}

// The purchase shows as a fall in totalbongs, so the player must already have enough of them.
void Career::buyPerk() {
    const std::int64_t bongs = player_.number("totalbongs");
    until(
        "buy a perk", [&] { return player_.number("totalbongs") < bongs; },
        [&] {
            player_.wait(1);
            visit({"PersitageClick", "FriendsWithTheBoss", "BongMenuYesClick"});
        });
}
