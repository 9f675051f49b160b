#include "game/game_manager.h"
#include "game/game_test.h"

namespace {

using testing::ElementsAre;

class MagicBall : public GameTest {
protected:
    /// Opens the ball and watches its video. Returns what it offered.
    std::string watch() {
        wait(0.3);
        press("MagicBallClick");
        std::string offer = text("magicballLabel");
        watchVideo("magicBallVideoClick");
        return offer;
    }

    void comeBackAfter(double seconds) {
        quit();
        away(seconds);
        set("specialdealoffer", 0);
        launch();
    }

    void setVideosBegun(int videos) { set({{"magicautoclickonce", videos}, {"magicautoclick", videos}}); }
    std::vector<std::int64_t> videosBegun() { return {number("magicautoclickonce"), number("magicautoclick")}; }
};

TEST_F(MagicBall, PaysItsEightRewardsOverAsManyLaunchesAndBeginsAgain) {
    struct Step {
        std::string offer;
        std::string answer; ///< The one button of its result.
        std::string money;
        std::vector<std::string> flags;
    };
    const Step cycle[] = {
        {"Watch an Ad to get \nAuto Click for 30 seconds",
         "autoclickerOkayAutoClick",
         "1000",
         {"magicautoclickActive"}},
        {"Watch an Ad to gain 25% increase in\n=W Per Second from Territories for 2 hours",
         "watchAdpopupperSecClose",
         "1000",
         {"magicmoneyterrotries", "magicmoneyterrotriestwohours"}},
        {"Watch an Ad to gain 25% increase in\n=W Per Click from Reputations for 2 hours",
         "watchAdpopupperClickClose",
         "1000",
         {"magicmoneyperclick", "magicmoneyperclicktwohours"}},
        {"Double Your Balance by watching an ad", "watchAdpopupdoubleBalanceClose", "2000", {"magicdoublebalanceAD"}},
        {"Earn =W 600 for Watching!", "watchAdpopupClose", "2600", {}},
        {"Earn =W 260 for Watching!", "watchAdpopupClose", "2860", {}},
        {"Earn =W 572 for Watching!", "watchAdpopupClose", "3432", {}},
        {"Earn =W 1.37K for Watching!", "watchAdpopupClose", "4804", {"magicballshow"}},
        // The first four rewards are still locked.
        {"Earn =W 480 for Watching!", "watchAdpopupClose", "5284", {}},
        {"Earn =W 528 for Watching!", "watchAdpopupClose", "5812", {}},
        {"Earn =W 581 for Watching!", "watchAdpopupClose", "6393", {}},
        {"Earn =W 639 for Watching!", "watchAdpopupClose", "7032", {}},
    };
    start({{"gamescore", "1000"}});
    for (const Step& step : cycle) {
        SCOPED_TRACE(step.offer);
        EXPECT_EQ(watch(), step.offer);
        EXPECT_THAT(buttons(), ElementsAre(step.answer));
        EXPECT_EQ(string("gamescore"), step.money);
        for (const std::string& flag : step.flags) EXPECT_EQ(number(flag), 1) << flag;

        comeBackAfter(298);
        wait(0.3);
        EXPECT_FALSE(shown("magicBallIconIcon"));
        wait(3);
    }
    // Only the cash rewards count towards raids, and nothing towards the level.
    EXPECT_EQ(string("FBIscore"), "5032");
    EXPECT_EQ(string("levelindicate"), "0");
}

TEST_F(MagicBall, BoostsLastTwoHoursAndLocksADay) {
    start();
    watch();
    comeBackAfter(301);
    watch();
    EXPECT_EQ(text("territoryLabel"), "=W 0 / Sec + 25%");
    comeBackAfter(301);
    watch();
    EXPECT_EQ(text("weedPerClickLabel"), "=W 1 + 25%");
    comeBackAfter(301);
    watch();

    const auto boosts = [this] {
        return number("magicmoneyterrotriestwohours") + number("magicmoneyperclicktwohours");
    };
    const auto locks = [this] {
        return number("magicautoclickActive") + number("magicmoneyterrotries") + number("magicmoneyperclick") +
               number("magicdoublebalanceAD");
    };
    comeBackAfter(6500);
    EXPECT_EQ(boosts(), 2);
    comeBackAfter(400);
    EXPECT_EQ(boosts(), 0);
    comeBackAfter(78500);
    EXPECT_EQ(locks(), 4);
    comeBackAfter(1010);
    EXPECT_EQ(locks(), 0);
}

TEST_F(MagicBall, PaysCashInPlaceOfAnAutoClickerToWhoeverOwnsOneForLife) {
    start({{"gamescore", "12345"}, {"autoclickerlifeonce", 1}});
    EXPECT_EQ(watch(), "Earn =W 1.23K for Watching!");
    EXPECT_EQ(text("watchAdpopupLabel"), "you earned =W 1.23K");
    EXPECT_EQ(string("gamescore"), "13579");
}

TEST_F(MagicBall, WithNoVideoTheSameOfferStays) {
    setAds(false);
    start();
    wait(1);
    pressAll({"MagicBallClick", "magicBallVideoClick"});
    EXPECT_THAT(videosBegun(), ElementsAre(1, 1));
    press("noAdsPopupsingleClose");
    EXPECT_THAT(videosBegun(), ElementsAre(0, 0));
}

TEST_F(MagicBall, VideosClosedEarlyNeverLeadPastTheLastReward) {
    start({{"gamescore", "1000"}});
    setVideosBegun(7);
    wait(1);
    pressAll({"MagicBallClick", "magicBallVideoClick", "adClose"});
    wait(6);
    EXPECT_THAT(videosBegun(), ElementsAre(8, 8));
    EXPECT_EQ(string("gamescore"), "1000");

    relaunch();
    EXPECT_EQ(watch(), "Earn =W 400 for Watching!");
    EXPECT_EQ(string("gamescore"), "1400");
    EXPECT_EQ(number("magicballshow"), 1);
    EXPECT_THAT(videosBegun(), ElementsAre(0, 0));
}

TEST_F(MagicBall, OnlyAFailedVideoIsTakenBackAndNoUnfinishedOnePays) {
    start({{"gamescore", "1000"}});
    setVideosBegun(5);
    auto expected = keys();
    game::MagicBall& ball = app().game().features().magicBall;
    ball.HandleShowResult(game::ShowResult::None);
    ball.HandleShowResult(game::ShowResult::Skipped);
    EXPECT_EQ(keys(), expected);

    ball.HandleShowResult(game::ShowResult::Failed);
    expected["magicautoclickonce"] = expected["magicautoclick"] = 4;
    EXPECT_EQ(keys(), expected);
}

TEST_F(MagicBall, WhileItRestsItsStoreRowShowsOnlyTheRunningCountdown) {
    struct Pause {
        int videosBegun;
        std::string running;
        std::string idle;
    };
    const Pause pauses[] = {{6, "cdt1.storeVideoLabel", "cdt3.storeVideoLabel"},
                            {7, "cdt3.storeVideoLabel", "cdt1.storeVideoLabel"}};
    start();
    for (const Pause& pause : pauses) {
        SCOPED_TRACE(pause.running);
        setVideosBegun(pause.videosBegun);
        press("StoreClick");
        EXPECT_TRUE(shown("storeWatchAdActive"));
        press("MagicBallClick");
        EXPECT_FALSE(shown("store"));
        watchVideo("magicBallVideoClick");
        wait(1);

        pressAll({"watchAdpopupClose", "StoreClick", "MagicBallClick"});
        EXPECT_FALSE(shown("MagicBallPopUp"));
        EXPECT_TRUE(shown("storeWatchAdActiveDeactive"));
        EXPECT_THAT(shownOf("storeTransperntBox"), ElementsAre(10));
        EXPECT_TRUE(shown(pause.running));
        EXPECT_FALSE(shown(pause.idle));
        EXPECT_EQ(text(pause.running), "Next Ad in 04 min : 59 sec");
        comeBackAfter(301);
    }
}

TEST_F(MagicBall, AFinishedVideoCompletesItsTaskOnceThatMissionIsReached) {
    start();
    watch();
    EXPECT_EQ(number("completedmission13task1"), 0);

    claimMissions(12);
    comeBackAfter(301);
    watch();
    EXPECT_EQ(number("completedmission13task1"), 1);
    EXPECT_EQ(text("missionPopupLabel"), "Watch an Ad for Reward");
}

} // namespace
