/*
 * Checks when the banner, the interstitial and the video appear, and what the video pays. Each
 * test starts the game with saved values, lets time pass and looks at which ads are shown. Timing
 * is the heart of it: an interstitial follows the launch, and opening the operations panel brings
 * another once enough time has passed since the last ad.
 */
#include "game/game_test.h"

namespace {

class Advertising : public GameTest {
protected:
    /// With the interstitial that follows the launch out of the way.
    void startWithAds() {
        start({{"purchasednoads", 0}, {"earnedvalue", "100"}});
        wait(0.6);
        pressAll({"adClose", "FarmClose"});
    }
    // Closes the panel first, so that each call is a fresh opening even if it was open already.
    void openOperations() {
        call("OperationsClose");
        call("OperationsClick");
    }
};

TEST_F(Advertising, LaunchBringsTheBannerAndOneInterstitial) {
    start({{"purchasednoads", 0}, {"territorytotal", "1"}});
    wait(0.45);
    EXPECT_FALSE(shown("adBanner"));
    wait(0.1);
    EXPECT_TRUE(shown("adBanner"));
    EXPECT_FALSE(shown("adInterstitial"));
    wait(0.05);
    EXPECT_THAT(buttons(), testing::ElementsAre("adClose"));

    // It takes the taps, while the game runs on beneath it.
    tap();
    wait(1);
    // The tap landed on the ad; had it got through, the score would be higher than 1.
    EXPECT_EQ(string("gamescore"), "1");

    press("adClose");
    EXPECT_TRUE(canPress("StoreClick"));
    back();
    EXPECT_FALSE(shown("adInterstitial"));
}

TEST_F(Advertising, DuringTheTutorialOnlyTheBackKeyShowsOne) {
    launch();
    wait(2);
    EXPECT_FALSE(shown("adBanner"));
    EXPECT_FALSE(shown("adInterstitial"));
    back();
    EXPECT_TRUE(shown("adInterstitial"));
    pressAll({"adClose", "applicationQuitYesClose"});
}

TEST_F(Advertising, OperationsPanelShowsOneAfterMoreThanTwoMinutes) {
    startWithAds();
    // The first opening comes 119.5 seconds after the ad was closed and is too early. The second
    // comes at 120.5 and shows one, and that starts the pacing again for the third.
    wait(119.5);
    openOperations();
    wait(0.7);
    EXPECT_FALSE(shown("adInterstitial"));

    wait(0.3);
    openOperations();
    wait(0.6);
    press("adClose");
    openOperations();
    wait(1);
    EXPECT_FALSE(shown("adInterstitial"));
}

TEST_F(Advertising, VideoRewardsAtItsEndRestartsThePacingAndPlaysOncePerLaunch) {
    startWithAds();
    wait(120);
    pressAll({"FarmClick", "magicBallVideoFarmClick"});
    // The score is still 0 at 4.9 seconds and 200 by 7.9, so the reward comes at the end of the
    // video and not at its start.
    wait(4.9);
    EXPECT_TRUE(shown("adVideo"));
    EXPECT_EQ(string("gamescore"), "0");
    wait(3);
    EXPECT_EQ(string("gamescore"), "200");
    pressAll({"adClose", "watchAdpopupClose"});

    // More than two minutes have passed since the last interstitial, so only the video can be what
    // holds this one back.
    openOperations();
    wait(1);
    EXPECT_FALSE(shown("adInterstitial"));

    call("magicBallVideoFarmClick");
    EXPECT_FALSE(shown("adVideo"));
    press("noAdsPopupClose");
    EXPECT_FALSE(shown("noAdsPopup"));
}

TEST_F(Advertising, VideoClosedEarlyGivesNothing) {
    startWithAds();
    pressAll({"FarmClick", "magicBallVideoFarmClick"});
    wait(4.5);
    press("adClose");
    // Gives a reward that was still pending the time to arrive.
    wait(2);
    EXPECT_FALSE(shown("adVideo"));
    EXPECT_EQ(string("gamescore"), "0");
}

TEST_F(Advertising, NoAdsFlagLeavesOnlyTheVideo) {
    start({{"purchasednoads", 1}});
    // Long enough for the operations panel to bring an interstitial if the flag did not forbid it.
    wait(125);
    openOperations();
    wait(1);
    back();
    EXPECT_FALSE(shown("adBanner"));
    EXPECT_FALSE(shown("adInterstitial"));
    call("magicBallVideoFarmClick");
    EXPECT_TRUE(shown("adVideo"));
}

TEST_F(Advertising, FailedLoadsAreNotTriedAgain) {
    setAds(false);
    start({{"purchasednoads", 0}});
    wait(1);
    // Ads could load again from here on, but the failure at the launch stands, so a request for
    // the video ends in the popup.
    setAds(true);
    wait(30);
    back();
    call("magicBallVideoFarmClick");
    for (const char* ad : {"adBanner", "adInterstitial", "adVideo"}) EXPECT_FALSE(shown(ad)) << ad;
    EXPECT_TRUE(shown("noAdsPopup"));
}

} // namespace
