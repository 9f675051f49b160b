/*
 * Checks under which conditions meeting a goal records its task and shows a toast. A table crosses
 * goals of different kinds with four standings of the player, because the kinds differ in whether
 * they wait for the mission, for the cool-down or for neither. The single tests after it cover
 * what the table cannot: counts and idle times that start over, targets passed at the wrong
 * moment, and toasts that overlap. Saved numbers are set first, then the goal is met by play, and
 * last the record and the toast are read.
 */
#include "game/mission_test.h"

#include <array>

namespace {

/// Where the player stands when the goal of a task is met.
enum Standing {
    onItsMission,
    coolingDown,    ///< On its mission, just after the claim of the one before.
    oneMissionShy,  ///< The mission before it is not claimed.
    firstUnclaimed, ///< The mission before it is claimed, but mission 1 is not.
};

// Undone leaves the task open, silent records it without a toast, and toasted records it and shows
// its text.
enum Outcome { undone, silent, toasted };

struct GateCase {
    const char* name;
    int mission, task;
    const char* text;
    void (*cause)(PlayedGame&);
    std::array<Outcome, 4> outcomes; ///< In the order of `Standing`.
};

// GoogleTest uses this to print the parameter of a failed test; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const GateCase& each) {
    return out << each.name;
}

// Money is set far above any price here, so that only the gate can decide the outcome. The values
// go in before the presses because the purchase itself is what meets the goal.
void buy(PlayedGame& game, std::string_view opener, std::string_view row, PlayedGame::Values values = {}) {
    game.set("gamescore", zeros(30));
    game.set(values);
    game.pressAll({opener, row});
}

// clang-format off
const std::array gateCases{
    GateCase{"Money", 6, 1, "Get 125K",
             [](PlayedGame& game) {
                 game.set("gamescore", "125000");
                 game.wait(1);
             },
             {toasted, undone, undone, toasted}},
    GateCase{"Idle", 8, 2, "Patience! No Click for 1 minute",
             [](PlayedGame& game) { game.wait(60); },
             {toasted, undone, undone, toasted}},
    GateCase{"Collection", 6, 2, "Get 50K from the Weed Farm\nat once",
             [](PlayedGame& game) {
                 game.set({{"totalcapacity", "50000"}, {"earnedvalue", "50000"}});
                 game.pressAll({"FarmClick", "collectFarmClick"});
             },
             {toasted, undone, undone, toasted}},
    GateCase{"MoreCityLevels", 7, 1, "Upgrade Vancouver, Canada\nterritory by 1 more level",
             [](PlayedGame& game) {
                 // The key ends in mission 7 and task 1 and holds the level to reach. At 1, a
                 // single purchase is enough.
                 buy(game, "TeritoryClick", "VancouverCanadaClick", {{"missiontocomplete71", 1}});
             },
             {toasted, undone, undone, toasted}},
    GateCase{"FixedCityLevel", 4, 1, "Upgrade London, United Kingdom\nto level 5",
             [](PlayedGame& game) {
                 // The purchase lifts the city from 4 to exactly 5, the level the text asks for.
                 buy(game, "TeritoryClick", "LondonUnitedKingdomClick", {{"territoriesLevel2", "4"}});
             },
             {toasted, silent, silent, silent}},
    GateCase{"FirstGrowPlace", 8, 3, "Upgrade Backyard - Northern\nLights",
             [](PlayedGame& game) { buy(game, "OperationsClick", "BackyardNorthernLightsClick"); },
             {toasted, silent, silent, silent}},
    GateCase{"Dealer", 9, 2, "Get a Thruster Reputation",
             [](PlayedGame& game) {
                 buy(game, "ReputationClick", "ThrusterClick", {{"reputationlock5", 1}});
             },
             {toasted, silent, silent, silent}},
    GateCase{"Cavite", 30, 2, "Upgrade Cavite, Phillipines territory",
             [](PlayedGame& game) { buy(game, "TeritoryClick", "CavitePhillipinesClick"); },
             {toasted, undone, silent, silent}},
    GateCase{"PaperBody", 5, 2, "Replace Plastic Body with\nPaper Body",
             [](PlayedGame& game) {
                 game.pressAll({"CustomizeClick", "PaperBodyClick"});
             },
             {toasted, silent, silent, toasted}},
    GateCase{"MoreGrowPlaceLevels", 19, 3, "Upgrade Complex - Moby Dick\nby 1 more level",
             [](PlayedGame& game) {
                 buy(game, "OperationsClick", "ComplexMobyDickClick", {{"missiontocomplete193", 1}});
             },
             {toasted, silent, undone, silent}},
    GateCase{"Taps", 7, 2, "Click 50 times in 30 seconds",
             [](PlayedGame& game) {
                 // That makes 51 taps, since the first one only starts the run and is not counted.
                 for (int taps = 0; taps <= 50; ++taps) game.tap();
                 game.wait(1);
             },
             {toasted, undone, undone, silent}},
};
// clang-format on

class TaskGatesTest : public MissionTest {
protected:
    // Saves a cool-down of 100 seconds and relaunches so that the game takes it up. Tests that
    // need it over stay away for 101.
    void beginCoolDown() {
        set("missionNexttimerbuffer", 100);
        relaunch();
    }
};

class EachGateTest : public TaskGatesTest, public testing::WithParamInterface<std::tuple<GateCase, Standing>> {};

TEST_P(EachGateTest, DecidesTheRecordAndTheToast) {
    const auto& [each, standing] = GetParam();
    startOn(each.mission);
    if (standing == coolingDown) beginCoolDown();
    if (standing == oneMissionShy || standing == firstUnclaimed) {
        // With a flag down as well, so that no reward box comes up for it.
        const int unclaimed = standing == oneMissionShy ? each.mission - 1 : 1;
        set({{fmt::format("completedmission{}", unclaimed), 0}, {flagKey(unclaimed, 3), 0}});
    }
    each.cause(*this);
    // Silent and toasted both count as recorded here; the next check tells them apart, as it wants
    // no text at all unless a toast is due.
    EXPECT_EQ(done(each.mission, each.task), each.outcomes[standing] != undone);
    EXPECT_EQ(toast(), each.outcomes[standing] == toasted ? each.text : "");
}

std::string caseName(const testing::TestParamInfo<EachGateTest::ParamType>& info) {
    // In the order of Standing. GoogleTest wants unique names of letters and digits, such as
    // MoneyCoolingDown.
    constexpr std::array standings{"OnItsMission", "CoolingDown", "OneMissionShy", "FirstUnclaimed"};
    const auto& [each, standing] = info.param;
    return std::string(each.name) + standings[standing];
}

// Eleven goals in four standings make 44 tests.
INSTANTIATE_TEST_SUITE_P(Tasks, EachGateTest,
                         testing::Combine(testing::ValuesIn(gateCases),
                                          testing::Values(onItsMission, coolingDown, oneMissionShy, firstUnclaimed)),
                         caseName);

TEST_F(TaskGatesTest, NothingIsWatchedOrCountedAtLevelOne) {
    // The capacity, the taps and the wait would meet all three tasks of mission 1 if level one
    // were watched.
    start({{"totalcapacity", "1500"}});
    tapTimes(60);
    wait(40);
    EXPECT_FALSE(done(1, 1) || done(1, 2) || done(1, 3));

    set("gamelevel", 2);
    // Capacity is a state and is noticed as soon as watching begins, while the earlier taps and
    // idle seconds are not credited afterwards.
    wait(1);
    EXPECT_EQ(toast(), "Upgrade Weed Farm to\n=W1500 Capacity");
    EXPECT_FALSE(done(1, 1) || done(1, 2));
}

TEST_F(TaskGatesTest, OnceMissionOneIsClaimedItsCapacityTaskIsSilentAndItsIdleTaskOver) {
    startOn(1, {{"completedmission1", 1}, {"totalcapacity", "1500"}});
    wait(1);
    EXPECT_TRUE(done(1, 3));
    EXPECT_EQ(toast(), "");
    wait(40);
    EXPECT_FALSE(done(1, 2));
}

TEST_F(TaskGatesTest, TheSpeedTaskWaitsForMissionOneButNotForTheCoolDown) {
    startOn(1, {{"gamescore", "400"}});
    finish(1);
    pressAll({"OperationsClick", "CarTrunkBlueberryHazeClick"});
    wait(1);
    EXPECT_FALSE(done(2, 3));

    claimReward();
    // The claim has just started the cool-down, so the task is recorded during it, but silently.
    wait(1);
    EXPECT_TRUE(done(2, 3));
    EXPECT_EQ(toast(), "");
}

TEST_F(TaskGatesTest, ACityTargetPassedInTheCoolDownIsMetByTheNextPurchaseAndOnlyOnce) {
    // The target is level 17 and the city stands at 16. The purchase in the cool-down reaches 17
    // unrecorded, and the one after it goes to 18 and still meets the target.
    startOn(4, {{"missiontocomplete42", 17}, {"territoriesLevel0", "16"}, {"gamescore", "9000"}});
    beginCoolDown();
    pressAll({"TeritoryClick", "MoscowRussiaClick"});
    away(101);
    wait(1);
    EXPECT_FALSE(done(4, 2));

    press("MoscowRussiaClick");
    EXPECT_EQ(toast(), "Upgrade Moscow, Russia by 5\nmore levels");
    // Lets the first toast go, so that an empty one after the next purchase proves that none was
    // added.
    wait(3);
    press("MoscowRussiaClick");
    EXPECT_EQ(toast(), "");
}

TEST_F(TaskGatesTest, AFixedCityLevelIsNotMetFromAbove) {
    // The task asks for level 5. The city is already there, and the purchase takes it to 6, which
    // does not count.
    startOn(2, {{"territoriesLevel0", "5"}, {"gamescore", "80"}});
    pressAll({"TeritoryClick", "MoscowRussiaClick"});
    EXPECT_FALSE(done(2, 2));
}

TEST_F(TaskGatesTest, NeitherThePerkNorTheVideoHelpsACollectionTask) {
    // One short of 50K, so the task would be met if the perk's share were counted.
    startOn(6,
            {{"totalcapacity", "50000"}, {"earnedvalue", "49999"}, {"bongBarValue1", 4}, {"bongPercentageValue1", 20}});
    pressAll({"FarmClick", "collectFarmClick"});
    set("earnedvalue", "50000");
    wait(1);
    pressAll({"FarmClick", "magicBallVideoFarmClick"});
    wait(5);
    // The video did collect the full 50000, so the open task is not due to a failed collection.
    EXPECT_EQ(string("earnedvalue"), "0");
    EXPECT_FALSE(done(6, 2));
}

TEST_F(TaskGatesTest, BodyChangesInTheCoolDownAreNotCounted) {
    startOn(13);
    beginCoolDown();
    // Two changes would be enough if they counted; after the cool-down it still takes two new
    // ones.
    pressAll({"CustomizeClick", "PlasticBodyClick", "PlasticBodyClick"});
    away(101);
    press("PlasticBodyClick");
    EXPECT_FALSE(done(13, 3));
    press("PlasticBodyClick");
    EXPECT_EQ(toast(), "Change the Weed Packet Body\n2 times");
}

TEST_F(TaskGatesTest, FeedbackMeetsItsGateAtTheEndOfItsWait) {
    // Five seconds of cool-down are left at the press but none at the end of the eight-second
    // wait, and the end is what counts.
    startOn(21, {{"missionNexttimerbuffer", 5}});
    pressAll({"RankingClick", "feedback"});
    wait(8);
    EXPECT_EQ(toast(), "Give us Suggestions / Feedback\nfrom Settings");
}

TEST_F(TaskGatesTest, ATapStartsTheIdleTimeOver) {
    startOn(1);
    wait(29.5);
    tap();
    // 58.5 seconds have passed in all, but only 29 since the tap; one more makes the 30.
    wait(29);
    EXPECT_FALSE(done(1, 2));
    wait(1);
    EXPECT_EQ(toast(), "Patience, no Clicks for 30 seconds");
}

TEST_F(TaskGatesTest, TheNextMissionsIdleTimeCountsFromTheEndOfTheCoolDown) {
    startOn(3);
    finish(3);
    wait(20);
    claimReward();
    // With the 20 seconds before the claim this would be 108, yet the task is still open. It is
    // met between 88 and 91 seconds after the claim.
    wait(88);
    EXPECT_FALSE(done(4, 3));
    wait(3);
    EXPECT_TRUE(done(4, 3));
}

TEST_F(TaskGatesTest, ATapRunThatEndsLateFailsAndTheNextTapStartsAfresh) {
    startOn(2);
    // The first tap starts the run and the twenty that count come a second before its end. With 11
    // they come ten seconds after the start, with 10 they come after nine.
    const auto runEndingAfter = [this](double seconds) {
        tap();
        wait(seconds - 1);
        tapTimes(20);
        wait(1);
    };
    runEndingAfter(11);
    EXPECT_FALSE(done(2, 1));
    runEndingAfter(10);
    EXPECT_EQ(toast(), "Click 20 times in 10 seconds");
}

TEST_F(TaskGatesTest, TapRunsShareOneCountWhichARestartSetsBack) {
    startOn(12);
    tap();
    wait(31);
    tapTimes(60);
    wait(1);
    EXPECT_FALSE(done(12, 1));

    // One tap starts a new run and 174 count. The 60 from before are gone, or the second task
    // would have its 175 by now.
    tapTimes(1 + 174);
    // The longer task has no time limit, so its count survives this wait and one more tap
    // completes it.
    wait(200);
    EXPECT_TRUE(done(12, 1));
    EXPECT_FALSE(done(12, 2));
    tap();
    wait(1);
    EXPECT_EQ(toast(), "Click upside down 175 times");
}

TEST_F(TaskGatesTest, TheFirstTapTaskAloneIgnoresTheCoolDown) {
    startOn(1);
    beginCoolDown();
    tapTimes(51);
    wait(1);
    EXPECT_EQ(toast(), "Click 50 times in 60 seconds");
}

TEST_F(TaskGatesTest, ASecondToastGoesWithTheFirstOnesClose) {
    startOn(3, {{"territoriesLevel0", "9"}, {"territoriesLevel1", "4"}, {"gamescore", "480"}});
    wait(5);
    pressAll({"TeritoryClick", "MoscowRussiaClick"});
    wait(1);
    press("SanJoseCostaRicaClick");
    // The second toast is 1.8 seconds old and the first would be 2.8. At 3 seconds the first one's
    // close takes the second away too.
    wait(1.8);
    EXPECT_EQ(toast(), "Upgrade San Jose, Costa Rica\nto level 5");
    wait(0.2);
    EXPECT_EQ(toast(), "");
}

} // namespace
