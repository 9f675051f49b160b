/*
 * Covers the tutorial of a new player, its replay from the settings, and the dialog that the back
 * key opens. What a relaunch does to an unfinished tutorial depends on how far it got: before the
 * hand is passed the save is kept, afterwards it is wiped and the tutorial starts over. The third
 * screen belongs to the farm and waits for its unlock. The dialog has to lie above everything
 * else, which the tests see from its two buttons being the only ones left.
 */
#include "game/game_test.h"

namespace {

using testing::ElementsAre;

class Tutorial : public GameTest {
protected:
    void playToSecondScreen() {
        launch();
        press("tutorialCloseClick");
        tap();
        tap();
    }
    void replay() { pressAll({"RankingClick", "tutorialPopUpClick", "tutorial1CloseClick", "tutorial2CloseClick"}); }
};

using QuitDialog = GameTest;

TEST_F(Tutorial, LeadsANewPlayerFromTheOpeningScreenToTheBottomBar) {
    launch();
    // A tap behind the opening screen earns nothing. The final 4 is made of the three taps with
    // the hand and the one after the last screen.
    tap();
    EXPECT_EQ(string("gamescore"), "0");
    EXPECT_THAT(buttons(), ElementsAre("tutorialCloseClick"));

    press("tutorialCloseClick");
    for (int money = 1; money <= 3; ++money) {
        EXPECT_TRUE(shown("tutorialHand")) << money;
        tap();
        wait(1);
    }
    EXPECT_FALSE(shown("tutorialHand"));
    EXPECT_THAT(buttons(), ElementsAre("tutorial1CloseClick"));
    press("tutorial1CloseClick");
    EXPECT_FALSE(shown("bottom"));
    press("tutorial2CloseClick");
    tap();
    EXPECT_TRUE(canPress("TeritoryClick"));

    relaunch();
    EXPECT_EQ(string("gamescore"), "4");
    EXPECT_TRUE(canPress("TeritoryClick"));
}

TEST_F(Tutorial, LeavingBeforeTheHandIsPassedKeepsTheSave) {
    launch();
    press("tutorialCloseClick");
    tap();
    relaunch();
    EXPECT_TRUE(shown("tutorial"));
    EXPECT_EQ(string("gamescore"), "1");
}

TEST_F(Tutorial, LeavingAfterTheHandStartsOverFromAnEmptySave) {
    playToSecondScreen();
    press("tutorial1CloseClick");
    relaunch();
    EXPECT_TRUE(shown("tutorial"));
    // Ends the game before the save is read, which must by then hold the starting values again.
    kill();
    EXPECT_FALSE(get("tutorialHand"));
    EXPECT_EQ(string("gamescore"), "0");
    EXPECT_EQ(string("totalhrs"), "60");

    // The launch that wipes goes on saving like any other.
    playToSecondScreen();
    relaunch();
    press("tutorialCloseClick");
    tap();
    tap();
    pressAll({"tutorial1CloseClick", "tutorial2CloseClick"});
    relaunch();
    EXPECT_FALSE(shown("tutorial"));
    // Two taps since the relaunch cannot make 3, so money from before it was kept.
    EXPECT_EQ(string("gamescore"), "3");
}

TEST_F(Tutorial, ReplayEndsOnTheFarmScreenOnceTheFarmIsUnlocked) {
    start({{"operationsunlock", 0}});
    replay();
    EXPECT_FALSE(shown("tutoria3"));
    // The replay is still marked as running, since its last screen could not be shown yet.
    EXPECT_EQ(number("tutorialPopUpClick"), 1);

    set("operationsunlock", 1);
    replay();
    press("tutoria3CloseClick");
    EXPECT_FALSE(shown("tutoria3"));
    EXPECT_EQ(number("tutorialPopUpClick"), 0);
}

TEST_F(Tutorial, FarmScreenFollowsTheUnlockButWaitsForALevelReward) {
    // One tap short of 500, where the farm unlocks.
    start({{"operationsunlock", 0}, {"levelindicate", "499"}});
    wait(1);
    EXPECT_FALSE(shown("farmUnlockpopup"));
    tap();
    wait(0.3);
    EXPECT_TRUE(shown("farmUnlockpopup"));
    EXPECT_TRUE(shown("farmIcon"));

    set("levelindicate", "70000");
    wait(5);
    call("farmUnlockclose");
    wait(1);
    EXPECT_FALSE(shown("tutoria3"));
    press("ClaimRewardClick");
    wait(0.3);
    press("tutoria3CloseClick");
    wait(1);
    EXPECT_FALSE(shown("tutoria3"));
}

TEST_F(QuitDialog, LiesOverTheShareSheetAndEveryAdvertisementThatWasThereBeforeIt) {
    const auto expectOnTopOf = [this](const char* covered) {
        // A failed ASSERT leaves only this lambda, so the covers after it are still tried.
        ASSERT_TRUE(shown(covered));
        back();
        EXPECT_THAT(buttons(), ElementsAre("applicationQuitYesClick", "applicationQuitYesClose")) << covered;
        call("applicationQuitYesClose");
    };
    start({{"purchasednoads", 0}});
    wait(1);
    expectOnTopOf("adInterstitial");
    pressAll({"adClose", "RankingClick", "share"});
    expectOnTopOf("shareSheet");
    pressAll({"shareClose", "StoreClose", "MagicBallClick", "magicBallVideoClick"});
    expectOnTopOf("adVideo");
}

TEST_F(QuitDialog, BackKeyAsksOverAnyPanelAndYesSavesAndQuits) {
    start({{"territorytotal", "1"}});
    press("StoreClick");
    back();
    EXPECT_THAT(buttons(), ElementsAre("applicationQuitYesClick", "applicationQuitYesClose"));
    press("applicationQuitYesClose");
    EXPECT_FALSE(shown("QuitApplication"));
    EXPECT_TRUE(shown("store"));

    back();
    // The territory earns 1 a second behind the open dialog, and quitting saves the 2 it made.
    wait(2);
    press("applicationQuitYesClick");
    EXPECT_FALSE(running());
    EXPECT_EQ(string("gamescore"), "2");
}

} // namespace
