#include "game/game_test.h"

#include <fmt/core.h>

namespace {

class Levels : public GameTest {
protected:
    /// A tap brings the level's earnings to exactly this, and runs the level check.
    void reach(const engine::Amount& earnings) {
        wait(1);
        set("levelindicate", engine::Amount(earnings - 1).get_str());
        tap();
    }
    void claim() {
        press("ClaimRewardClick");
        object("customization").hide();
    }
    float bar() { return look("levelIndicator").scale.x; }
};

TEST_F(Levels, SecondLevelPlaysASoundAndHasNoReward) {
    start();
    for (const auto& [earnings, fill] : {std::pair{26, 0}, {27, 1}, {9999, 374}}) {
        reach(earnings);
        EXPECT_EQ(bar(), fill);
    }
    EXPECT_EQ(number("gamelevel"), 1);

    reach(10000);
    EXPECT_EQ(text("gameLevelLabel"), "2");
    EXPECT_EQ(string("levelindicate"), "0");
    EXPECT_EQ(bar(), 0);
    EXPECT_EQ(phone().timesPlayed["smokeweeed"], 1);
    EXPECT_FALSE(shown("ClaimGift"));
}

TEST_F(Levels, EachLevelBeginsExactlyAtItsThreshold) {
    start({{"rewardfirsttime", 1}});
    reach(10000);
    engine::Amount threshold = 70000;
    for (int level = 3; level <= 30; ++level, threshold *= 8) {
        SCOPED_TRACE(level);
        if (level == 24) threshold = engine::Amount("92233720368547758070000");
        const engine::Amount needed = threshold + (level == 28 ? 10000000 : 0);
        reach(needed - 1);
        ASSERT_EQ(number("gamelevel"), level - 1);
        reach(needed);
        ASSERT_EQ(number("gamelevel"), level);
        EXPECT_EQ(text("claimgiftLabel"), fmt::format("You reached level {}", level));
        claim();
    }
}

TEST_F(Levels, SkippedLevelsGiveTheirPackagingWithTheOneRewardShown) {
    start({{"customizewatchadtimer", -1}});
    reach(286720000);
    EXPECT_EQ(number("gamelevel"), 7);
    EXPECT_EQ(phone().timesPlayed["smokeweeed"], 0);
    EXPECT_EQ(number("commonClaimReward7"), 1);
    for (const char* key : {"currentlevel6", "maincurrentlevel6"}) EXPECT_EQ(number(key), 1) << key;
    for (const char* key : {"commonClaimReward6", "tempCustBtn3", "mainonlyonelevel1"}) {
        EXPECT_EQ(number(key), 0) << key;
    }
    EXPECT_FALSE(shown("mainMenu"));
    EXPECT_FALSE(shown("weedpacket"));

    press("ClaimRewardClick");
    for (const char* part : {"mainMenu", "weedpacket", "customScrollAll", "customizeShowAdObjects[4]"}) {
        EXPECT_TRUE(shown(part)) << part;
    }
    EXPECT_FALSE(shown("ClaimGift"));
    EXPECT_EQ(look("greenSprite").position, (engine::Vec2{-304, 185}));
    for (const char* key : {"getTop3", "getmiddle2", "getbody2", "getweed5", "tempCustBtn3"}) {
        EXPECT_EQ(number(key), 1) << key;
    }
    for (const char* key : {"getTop4", "getmiddle3", "getbody3", "getweed6"}) EXPECT_EQ(number(key), 0) << key;
}

TEST_F(Levels, RewardOpensWhileEitherOfItsFlagsIsClear) {
    for (const auto& [ladder, claimed, opens] : {std::tuple{1, 0, true}, {0, 1, true}, {1, 1, false}}) {
        PlayedGame game;
        game.start({{"levelindicate", "70000"}, {"tempCustBtn0", ladder}, {"commonClaimReward3", claimed}});
        game.tap();
        EXPECT_EQ(game.number("gamelevel"), 3);
        EXPECT_EQ(game.shown("ClaimGift"), opens) << ladder << claimed;
    }
}

TEST_F(Levels, IncomeAloneLevelsUpAtTheDelayedCheckAndClosesOpenPanels) {
    start({{"territorytotal", "20000"}});
    press("TeritoryClick");
    wait(5.9);
    EXPECT_EQ(number("gamelevel"), 1);
    EXPECT_EQ(bar(), 3750);
    wait(0.1);
    EXPECT_EQ(number("gamelevel"), 3);
    EXPECT_TRUE(shown("ClaimGift"));
    EXPECT_FALSE(look("Territory").active);
}

TEST_F(Levels, PastThirtyTheBarCountsOnWithoutRewards) {
    start({{"rewardfirsttime", 1}});
    const engine::Amount step(zeros(36));
    reach(step * 5);
    EXPECT_EQ(number("gamelevel"), 30);
    claim();
    reach(step - 1);
    EXPECT_EQ(bar(), 374);
    reach(step);
    EXPECT_EQ(text("gameLevelLabel"), "31");
    reach(step * 5);
    EXPECT_EQ(text("gameLevelLabel"), "32");
    EXPECT_EQ(string("levelindicate"), "0");
    EXPECT_FALSE(shown("ClaimGift"));
}

TEST_F(Levels, DoubleRunHoldsTheLevelBackAndAnAbsurdBarIsNotApplied) {
    start({{"autoclickerthree", 1}, {"tatalreput", "2"}, {"levelindicate", "20000"}});
    tap();
    EXPECT_EQ(bar(), 750);
    set("levelindicate", zeros(12));
    tap();
    EXPECT_EQ(bar(), 750);
    wait(10);
    EXPECT_EQ(number("gamelevel"), 1);
    wait(2);
    EXPECT_EQ(number("gamelevel"), 10);
}

TEST_F(Levels, DelayedCheckLightsTheStoreBadgeOnEnteringAMoneyBand) {
    start({{"gamescore", zeros(10, "2")}});
    wait(6);
    EXPECT_FALSE(shown("storeNofificationIcon"));
    set("gamescore", zeros(23));
    wait(6);
    EXPECT_TRUE(shown("storeNofificationIcon"));
    EXPECT_EQ(number("firsttime4"), 1);
    EXPECT_EQ(number("firsttime2") + number("firsttime3"), 0);
}

TEST(LevelRewardPanel, PromisesLooksOnlyIfThereAreNewOnes) {
    PlayedGame game;
    game.start({{"levelindicate", "35840000"}});
    game.tap();
    EXPECT_THAT(game.text("claimgiftWords"), testing::HasSubstr("looks"));

    game.pressAll({"ClaimRewardClick", "CustomizeClose"});
    game.set("levelindicate", "286720000");
    game.tap();
    EXPECT_EQ(game.text("claimgiftLabel"), "You reached level 7");
    EXPECT_THAT(game.text("claimgiftWords"), testing::Not(testing::HasSubstr("looks")));
}

} // namespace
