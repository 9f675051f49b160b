/*
 * Checks what a claim does to the saved keys and labels: the payout, the skip prices, the targets
 * for the mission that follows and the cool-down. startOn brings the game to a mission, record or
 * finish marks tasks as done, and the claim goes either through the reward box or straight to its
 * handler.
 */
#include "game/mission_test.h"

#include <set>

namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

class MissionClaimTest : public MissionTest {
protected:
    std::map<std::string, std::int64_t> targets() {
        std::map<std::string, std::int64_t> found;
        for (const auto& [name, value] : keys()) {
            if (name.starts_with("missiontocomplete")) found[name] = number(name);
        }
        return found;
    }

    // Calls the handler directly, without the waits and presses of claimReward.
    void claimAtOnce(int mission) {
        finish(mission);
        call("missionsclaimReward");
    }
};

TEST_F(MissionClaimTest, ItPaysRepricesTheSkipsClosesTheBoardAndStartsTheCoolDown) {
    // startOn sets the skip prices to 1500; like the 1000 here, they grow by 30%, to 1950. The
    // indicator's 3 must give way to a count of mission 2's recorded tasks.
    startOn(1, {{"gamescore", "1000"}, {"missionindicator", 3}});
    finish(1);
    record(2, 2);
    claimReward();
    EXPECT_EQ(text("gameScoreLabel"), "=W 1,300");
    EXPECT_EQ(string("FBIscore"), "0");
    EXPECT_EQ(string("levelindicate"), "0");
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(string(fmt::format("missionrewardtext{}", slot)), "1950");
        EXPECT_EQ(text(fmt::format("missionPriceLabel[{}]", slot - 1)), "Skip for\n=W 1.95K");
    }
    EXPECT_EQ(number("completedmission1"), 1);
    EXPECT_EQ(number("missionindicator"), 1) << "the next mission's task that was done ahead of time";
    EXPECT_FALSE(shown("missionsPopup"));
    EXPECT_EQ(number("missionNexttimerbuffer"), 60);

    // The cool-down also runs while the game is closed: 60 - 45 = 15.
    quit();
    away(45);
    launch();
    EXPECT_EQ(number("missionNexttimerbuffer"), 15);
}

TEST_F(MissionClaimTest, MissionsThatOfferTheDoubleRunPayTenPercentAndTheRestThirty) {
    const std::set withDoubleRun{4, 7, 10, 16, 19, 22, 25, 28, 31, 34, 37};
    startOn(1);
    for (int mission = 1; mission <= 37; ++mission) {
        SCOPED_TRACE(mission);
        set("gamescore", "999");
        claimAtOnce(mission);
        // 999 shows that fractions are dropped: 10% is 99.9 and pays 99, 30% is 299.7 and pays
        // 299.
        EXPECT_EQ(string("gamescore"), withDoubleRun.contains(mission) ? "1098" : "1298");
        EXPECT_EQ(canPress("autoclickerthreeOkayClick"), withDoubleRun.contains(mission));
        // Left open, this popup would make canPress true for the next mission as well.
        object("autoclickerPopUpthree").hide();
    }
    EXPECT_EQ(targets().size(), 31);
}

TEST_F(MissionClaimTest, TargetsCountFromEachRowsLevelAtTheClaim) {
    startOn(1, {{"territoriesLevel0", "12"}, {"territoriesLevel19", "2"}, {"operationsLevel20", "7"}});
    claimAtOnce(3);
    claimAtOnce(18);
    // The key names the mission after the claimed one, then its task: claiming 3 sets 42, claiming
    // 18 sets 192 and 193.
    EXPECT_THAT(targets(), UnorderedElementsAre(Pair("missiontocomplete42", 17), Pair("missiontocomplete192", 5),
                                                Pair("missiontocomplete193", 8)));
}

TEST_F(MissionClaimTest, OneClaimPaysOnlyTheLowestFinishedMission) {
    startOn(1, {{"gamescore", "1000"}});
    // Mission 1 stays unfinished, so the claim must look past it to 2.
    finish(2);
    finish(3);
    claimReward();
    EXPECT_EQ(string("gamescore"), "1300");
    EXPECT_EQ(number("completedmission1"), 0);
    EXPECT_EQ(number("completedmission2"), 1);
    EXPECT_EQ(number("completedmission3"), 0);
}

TEST_F(MissionClaimTest, WithNothingFinishedItPaysNothingButStillCoolsDown) {
    startOn(2, {{"gamescore", "2000"}});
    record(2, 1);
    record(2, 2);
    call("missionsclaimReward");
    EXPECT_EQ(string("gamescore"), "2000");
    EXPECT_EQ(string("missionrewardtext1"), "1500");
    EXPECT_EQ(number("completedmission2"), 0);
    EXPECT_EQ(number("missionNexttimerbuffer"), 60);
}

TEST_F(MissionClaimTest, TheLastMissionStartsNoCoolDown) {
    startOn(37);
    finish(37);
    claimReward();
    EXPECT_EQ(number("completedmission37"), 1);
    EXPECT_LE(number("missionNexttimerbuffer"), 0);
}

} // namespace
