/*
 * Follows the share sheet from opening to closing: showing it leaves the clipboard empty,
 * shareCopy puts the same text on clipboard and outbox, and shareClose returns to the settings.
 */
#include "game/game_test.h"

namespace {

using ShareSheet = GameTest;

TEST_F(ShareSheet, CopiesTheTextOnlyWhenAskedAndClosesBackToTheSettings) {
    start();
    pressAll({"RankingClick", "share"});
    EXPECT_THAT(buttons(), testing::ElementsAre("shareClose", "shareCopy"));
    EXPECT_EQ(phone().clipboard, "");

    press("shareCopy");
    EXPECT_THAT(phone().clipboard, testing::StartsWith("I am a Leaf Mogul"));
    EXPECT_THAT(outbox(), testing::ElementsAre(phone().clipboard));

    press("shareClose");
    EXPECT_TRUE(canPress("share"));
}

} // namespace
