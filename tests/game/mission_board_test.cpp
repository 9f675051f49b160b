#include "game/mission_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MissionBoardTest : public MissionTest {
protected:
    std::vector<std::string> shownOf(std::initializer_list<const char*> objects) {
        std::vector<std::string> names;
        for (const char* name : objects) {
            if (shown(name)) names.emplace_back(name);
        }
        return names;
    }

    std::vector<std::string> views() {
        return shownOf({"missionsmission", "missionsReward", "missionWaitObject", "missionsCompletePopUp"});
    }

    std::vector<std::string> box() {
        return shownOf({"missionRewardObject", "missionOpenBtn", "missionPlayRewardObject", "missionsRewards[4]",
                        "missionsRewards[6]", "missionClaimBtn"});
    }

    void expectRow(int index, const std::string& words, bool isDone) {
        const auto part = [index](const char* name) { return fmt::format("{}[{}]", name, index); };
        SCOPED_TRACE(part("row"));
        EXPECT_EQ(text(part("missionLabel")), words);
        EXPECT_EQ(look(part("missionIndicator")).scale.x, isDone ? 135 : 0);
        EXPECT_EQ(shown(part("missionCorrect")), isDone);
        EXPECT_EQ(shown(part("missionStars")), !isDone);
        EXPECT_EQ(shown(part("missionSkipBtn")), !isDone);
    }

    float overallBar() { return look("missionIndicator[3]").scale.x; }
};

TEST_F(MissionBoardTest, MissionsBeginAtLevelTwoWithSkipPricesFromTheMoneyOfThatMoment) {
    start({{"gamescore", "1233"}, {"levelindicate", "9999"}});
    wait(0.5);
    EXPECT_FALSE(canPress("missionsClick"));

    tap();
    wait(0.3);
    EXPECT_TRUE(canPress("missionsClick"));
    set("gamescore", "5");
    relaunch();
    EXPECT_TRUE(canPress("missionsClick"));
    wait(0.5);
    press("missionsClick");
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(string(fmt::format("missionrewardtext{}", slot)), "1851");
        EXPECT_EQ(text(fmt::format("missionPriceLabel[{}]", slot - 1)), "Skip for\n=W 1.85K");
    }
}

TEST_F(MissionBoardTest, TheIntroductionComesOnceFiveSecondsAfterTheLevelRewardIsPutAway) {
    start({{"missionIcon", 0}, {"levelindicate", "69999"}});
    tap();
    wait(10);
    EXPECT_FALSE(shown("missioniconPopup"));

    press("ClaimRewardClick");
    wait(4.9);
    EXPECT_FALSE(shown("missioniconPopup"));
    wait(0.5);
    press("missioniconPopupClick");
    wait(6);
    EXPECT_FALSE(shown("missioniconPopup"));
}

TEST_F(MissionBoardTest, ItShowsTheLowestUnclaimedMissionAndCountsEachDoneTaskOnce) {
    startOn(2, {{"completedmission3", 1}});
    press("missionsClick");
    EXPECT_THAT(views(), ElementsAre("missionsmission"));
    EXPECT_EQ(text("missionmissionLabel"), "Mission 2");
    EXPECT_EQ(overallBar(), 0);

    record(2, 1);
    record(2, 3);
    pressAll({"missionsClose", "missionsClick", "missionsClose", "missionsClick"});
    expectRow(0, "Click 20 times in 10 seconds", true);
    expectRow(1, "Upgrade Moscow, Russia to level 5", false);
    expectRow(2, "Upgrade Weed Farm to speed to\n=W 200 / hr", true);
    EXPECT_EQ(overallBar(), 90);
    EXPECT_EQ(number("missionindicator"), 2);
    EXPECT_EQ(number("completedmission2task3onlyonce"), 1);

    // Even with all three done, the missions button brings no reward box.
    record(2, 2);
    pressAll({"missionsClose", "missionsClick"});
    EXPECT_THAT(views(), ElementsAre("missionsmission"));
    EXPECT_EQ(overallBar(), 135);
}

TEST_F(MissionBoardTest, ItShowsTheRunningCoolDownUntilThatIsOver) {
    startOn(1);
    finish(1);
    claimReward();
    wait(10.5);
    press("missionsClick");
    EXPECT_THAT(views(), ElementsAre("missionWaitObject"));
    EXPECT_EQ(text("cdt2.storeVideoLabel"), "00 H : 00 M : 50 S");

    wait(49);
    EXPECT_FALSE(canPress("missionsClick"));
    wait(1);
    press("missionsClick");
    EXPECT_THAT(views(), ElementsAre("missionsmission"));
    EXPECT_EQ(text("missionmissionLabel"), "Mission 2");
}

TEST_F(MissionBoardTest, WithEveryMissionClaimedOnlyTheAllDonePopupOpens) {
    startOn(38);
    wait(4);
    press("missionsClick");
    EXPECT_THAT(views(), ElementsAre("missionsCompletePopUp"));
    EXPECT_FALSE(shown("missionsPopup"));
    press("missionsCompletePopUpClose");
    EXPECT_THAT(views(), IsEmpty());
}

TEST_F(MissionBoardTest, AnUnclaimedRewardComesBackAfterALaunchOverAnyPanelAndCannotBePutAway) {
    startOn(5);
    finish(5);
    relaunch();
    press("TeritoryClick");
    wait(2.9);
    EXPECT_THAT(views(), IsEmpty());
    wait(0.1);
    EXPECT_THAT(views(), ElementsAre("missionsReward"));
    EXPECT_THAT(buttons(), ElementsAre("missionOpenBtnClick"));
}

TEST_F(MissionBoardTest, ARewardThatWasClosedUnclaimedIsBroughtBackByTheBoxOnTheBoard) {
    startOn(2, {{"gamescore", "2480"}});
    record(2, 1);
    record(2, 3);
    wait(3);
    press("missionsClick");
    EXPECT_FALSE(canPress("commonMissionsComplete"));

    pressAll({"missionsClose", "TeritoryClick"});
    pressTimes("MoscowRussiaClick", 6);
    wait(3);
    pressAll({"StorePopUPClick", "StoreClose", "missionsClick"});
    EXPECT_THAT(views(), ElementsAre("missionsmission"));
    pressAll({"commonMissionsComplete", "missionOpenBtnClick"});
    wait(2);
    press("missionsclaimReward");
    EXPECT_EQ(number("completedmission2"), 1);

    away(61);
    press("missionsClick");
    EXPECT_FALSE(canPress("commonMissionsComplete"));
}

TEST_F(MissionBoardTest, TheBoxShowsTheFirstFinishedMissionsRewardAfterOneSecondAndTheClaimAfterTwo) {
    startOn(4);
    finish(5);
    finish(7);
    wait(3);
    EXPECT_EQ(text("missionrewardLabel"), "You finished Mission 5");
    EXPECT_THAT(box(), ElementsAre("missionRewardObject", "missionOpenBtn"));

    press("missionOpenBtnClick");
    wait(0.9);
    EXPECT_THAT(box(), ElementsAre("missionPlayRewardObject"));
    wait(1);
    EXPECT_THAT(box(), ElementsAre("missionPlayRewardObject", "missionsRewards[4]"));
    wait(0.2);
    EXPECT_THAT(box(), ElementsAre("missionPlayRewardObject", "missionsRewards[4]", "missionClaimBtn"));
}

TEST_F(MissionBoardTest, ALateToastClosesTheBoxAndOpeningItAgainStartsOver) {
    startOn(5, {{"gamescore", "1500"}});
    record(5, 1);
    record(5, 2);
    wait(1.3);
    pressAll({"missionsClick", "mission3SkipPopupClick", "mission3SkipPopupYesClick"});
    wait(1.7); // The launch's own check opens the box before the toast closes.
    press("missionOpenBtnClick");
    wait(1.5);
    EXPECT_THAT(box(), ElementsAre("missionRewardObject", "missionOpenBtn"));

    press("missionOpenBtnClick");
    wait(1.9);
    EXPECT_FALSE(shown("missionClaimBtn"));
    wait(0.2);
    EXPECT_TRUE(canPress("missionsclaimReward"));
}

} // namespace
