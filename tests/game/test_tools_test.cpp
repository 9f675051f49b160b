/*
 * Checks the extra buttons that testMode adds. Each test builds its own PlayedGame, because the
 * setting has to be in the options before the game is created.
 */
#include "game/game_test.h"

namespace {

playtest::Options inTestMode() {
    playtest::Options options;
    options.settings.testMode = true;
    return options;
}

TEST(TestTools, AreThereOnlyInTestMode) {
    PlayedGame ordinary;
    PlayedGame tested(inTestMode());
    ordinary.start();
    tested.start();
    for (const char* tool : {"tempSMALLExtra", "tempFBI", "reset"}) {
        EXPECT_FALSE(ordinary.canPress(tool)) << tool;
        EXPECT_TRUE(tested.canPress(tool)) << tool;
    }
}

TEST(TestTools, CashIsShownInFullAndCountsTowardsNothing) {
    PlayedGame game(inTestMode());
    game.start({{"gamescore", "7"}});
    game.press("tempSMALLExtra");
    // The label writes out every digit, so the 7 from before can still be seen at the end.
    EXPECT_EQ(game.text("gameScoreLabel"), "=W 90000000000000000000000000000000007");
    EXPECT_EQ(game.string("FBIscore"), "0");
    EXPECT_EQ(game.string("levelindicate"), "0");
}

TEST(TestTools, ARaidIsRecordedOnlyOnceACardIsPicked) {
    PlayedGame game(inTestMode());
    game.start();
    game.press("tempFBI");
    // No card was picked, so the relaunch forgets the raid. After a pick, the next relaunch goes
    // straight to fbiScene2.
    game.relaunch();
    EXPECT_FALSE(game.shown("fbi"));

    game.press("tempFBI");
    game.wait(2.1);
    game.pressAll({"FBIwaitPopUpClick", "fbicard5click"});
    game.relaunch();
    EXPECT_TRUE(game.shown("fbiScene2"));
    EXPECT_EQ(game.number("fbi1"), 0);
}

} // namespace
