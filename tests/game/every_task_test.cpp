/*
 * Carries out each task of the mission catalogue and checks that it is done at its goal and not a
 * step earlier. reachMission() brings the game to the task's mission and marks the other two
 * tasks, so that finishing this one finishes the mission. meetGoal() picks the way to play by the
 * kind of goal, and each way calls expectOpen() just before its last step. The test then looks for
 * the toast and, once that has gone, for the reward box.
 */
#include "game/core/amounts.h"
#include "game/dealers/dealer_table.h"
#include "game/mission_test.h"
#include "game/missions/catalogue.h"
#include "game/upgrades/cities.h"
#include "game/upgrades/grow_places.h"

namespace {

using Kind = game::Goal::Kind;

/// Plays one task of the catalogue, as the last open one of its mission.
class EveryTaskTest : public MissionTest, public testing::WithParamInterface<int> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam() can be used here.
    // The goal refers into the task and has to be declared after it.
    const game::Task& task = game::allTasks()[GetParam()];
    const game::Goal& goal = task.goal;

    /// Claims the mission before it, which sets its targets, and sits out the cool-down.
    void reachMission() {
        startOn(std::max(task.mission - 1, 1));
        // Has to come before the claim below, which fixes the targets. Starting from level 11
        // shows that the goal counts further levels and not the level itself.
        if (goal.asksForMoreLevels()) {
            const char* track = goal.kind == Kind::CityMoreLevels ? "territories" : "operations";
            set(fmt::format("{}Level{}", track, goal.row), "11");
        }
        if (task.mission > 1) {
            finish(task.mission - 1);
            claimReward();
            away(61);
        }
        for (int other = 1; other <= 3; ++other) {
            // For task 2, for example, this records tasks 1 and 3.
            if (other != task.number) record(task.mission, other);
        }
        relaunch();
    }

    /// Each of these stops one step short of the goal to see that the task is still open, and then takes that step.
    void meetGoal() {
        // A kind with no case here would do nothing, and the test would then fail because the task
        // is not done.
        switch (goal.kind) {
        case Kind::Taps: return tapOut();
        case Kind::Idle: return sitOut(goal.seconds);
        case Kind::Money: return raise("gamescore");
        case Kind::FarmSpeed: return raise("totalhrs");
        case Kind::FarmCapacity: return raise("totalcapacity");
        case Kind::FarmCollection: return collect();
        case Kind::CityLevel:
        case Kind::CityBought:
        case Kind::CityMoreLevels: return buy("TeritoryClick", game::cities);
        case Kind::GrowPlaceBought:
        case Kind::GrowPlaceMoreLevels: return buy("OperationsClick", game::growPlaces);
        case Kind::DealerLevel: return climbDealers();
        case Kind::PaperBody: return tapBodies("PlasticBodyClick", "PaperBodyClick");
        case Kind::BodyChanges: return tapBodies("PlasticBodyClick", "VelvetBodyClick");
        case Kind::Video: return watchVideo();
        case Kind::Feedback: return giveFeedback();
        }
    }

private:
    void expectOpen() {
        EXPECT_FALSE(done(task.mission, task.number)) << "one step early";
        EXPECT_EQ(toast(), "");
    }

    std::string amountLess(int less) const { return game::Amount(game::decimal(goal.amount) - less).get_str(); }

    // The tap that starts the run does not count.
    void tapOut() {
        // For a goal of 10, these ten taps count as nine, and the single tap below is the tenth.
        tapTimes(goal.count);
        wait(1);
        expectOpen();
        tap();
        wait(1);
    }

    void sitOut(int seconds) {
        // For a goal of 5 seconds the task is still open at 4.9 and must be done by 5.1.
        wait(seconds - 0.1);
        expectOpen();
        wait(0.2);
    }

    void raise(const std::string& key) {
        set(key, amountLess(1));
        // Gives the running game time to notice the key that was written behind its back.
        wait(1);
        expectOpen();
        set(key, amountLess(0));
        wait(1);
    }

    void collect() {
        set({{"totalcapacity", zeros(40)}, {"earnedvalue", amountLess(1)}});
        // The capacity was set far above any goal, so the harvest is not cut short.
        pressAll({"FarmClick", "collectFarmClick"});
        expectOpen();
        relaunch(); // Puts away the level reward that so much money brings.
        set("earnedvalue", amountLess(0));
        pressAll({"FarmClick", "collectFarmClick"});
    }

    void buy(std::string_view opener, std::span<const game::Upgrade> rows) {
        set("gamescore", zeros(40));
        // Buys a level in a neighbouring row first, which must not count towards the goal. The
        // remainder makes the last row take row 0 as its neighbour.
        pressAll({opener, rows[(goal.row + 1) % rows.size()].handler});
        pressTimes(rows[goal.row].handler, goal.count - 1);
        expectOpen();
        press(rows[goal.row].handler);
    }

    void climbDealers() {
        set("gamescore", zeros(40));
        press("ReputationClick");
        // Earlier dealers have to be completed to unlock the one that is asked for.
        for (int row = 0; row < goal.row; ++row) pressTimes(game::dealerTable[row].handler, 3);
        pressTimes(game::dealerTable[goal.row].handler, goal.count - 1);
        expectOpen();
        press(game::dealerTable[goal.row].handler);
    }

    // Serves two kinds of goal. For the paper body, the first press shows that another body does
    // not count; for body changes, that one change is not enough.
    void tapBodies(std::string_view first, std::string_view second) {
        pressAll({"CustomizeClick", first});
        expectOpen();
        press(second);
    }

    void watchVideo() {
        // The video needs a moment to load before its button works.
        wait(1);
        pressAll({"MagicBallClick", "magicBallVideoClick"});
        sitOut(5);
    }

    void giveFeedback() {
        pressAll({"RankingClick", "feedback"});
        sitOut(8);
    }
};

TEST_P(EveryTaskTest, IsDoneByItsCauseAndNoSoonerWithAToastAndThenTheRewardBox) {
    reachMission();
    meetGoal();
    EXPECT_TRUE(done(task.mission, task.number));
    EXPECT_EQ(toast(), task.text);

    // The toast has to be gone before the box is checked, so both come one after the other.
    wait(3);
    EXPECT_EQ(toast(), "");
    EXPECT_TRUE(shown("missionOpenBtn"));
    EXPECT_EQ(text("missionrewardLabel"), fmt::format("You finished Mission {}", task.mission));
}

// The range leaves out its end, so it covers tasks 0 to 110, which is 37 missions of three. Index
// 4 becomes Mission2Task2. The 111 has to grow with the catalogue, or new tasks go untested.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryTaskTest, testing::Range(0, 111), [](const auto& each) {
    return fmt::format("Mission{}Task{}", each.param / 3 + 1, each.param % 3 + 1);
});

} // namespace
