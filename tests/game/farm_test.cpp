/*
 * Follows the farm from its unlocking through filling to collection. What it makes gathers in
 * earnedvalue, up to totalcapacity, and a collection moves it to the player's money. Three things
 * fill it by different rules: a full hour of play, whole minutes of time away, and a perk that
 * adds a share at the hourly step. The tests write round numbers into the save, let time pass by
 * playing or being away, and compare the stored text.
 */
#include "game/game_manager.h"
#include "game/game_test.h"

namespace {

class FarmTest : public GameTest {
protected:
    /// A farm that makes 100 a minute, with room to spare.
    void startRoomy() { start({{"totalhrs", "6000"}, {"totalcapacity", "1000000"}}); }
    std::string stored() { return string("earnedvalue"); }

    void expectEarned(const std::string& amount) {
        // A harvest goes into all three keys. They can be compared with one amount because the
        // calling tests start with nothing in them.
        for (const char* key : {"gamescore", "FBIscore", "levelindicate"}) EXPECT_EQ(string(key), amount) << key;
    }
};

TEST_F(FarmTest, ItUnlocksAtFiveHundredAndItsTutorialFollowsThePopup) {
    start({{"operationsunlock", 0}, {"levelindicate", "499"}});
    wait(0.5);
    EXPECT_FALSE(canPress("FarmClick"));

    // This tap takes the 499 over the threshold of 500.
    tap();
    wait(0.5);
    // The tutorial waits until the unlock popup has been closed, so the two never cover each other
    // here.
    EXPECT_FALSE(shown("tutoria3"));
    press("farmUnlockclose");
    wait(0.3);
    pressAll({"tutoria3CloseClick", "FarmClick"});
    wait(1);
    EXPECT_TRUE(shown("farm"));
    EXPECT_FALSE(shown("tutoria3"));
}

TEST_F(FarmTest, ThePanelShowsTheFillAndOffersTheVideoOnlyWhenFull) {
    start();
    struct Case {
        const char *held, *label;
        float bar;
        bool full;
    };
    // The bar is 125 long at full and is rounded down: 50 of 100 gives 62.5, so 62, and 99 gives
    // 123.75, so 123. A store above the capacity is shown as just full.
    for (const Case& each : {Case{"50", "=W 50 / 100", 62, false},
                             {"100", "=W 100 / 100", 125, true},
                             {"99", "=W 99 / 100", 123, false},
                             {"250", "=W 100 / 100", 125, true}}) {
        SCOPED_TRACE(each.held);
        set("earnedvalue", each.held);
        press("FarmClick");
        EXPECT_EQ(text("farmTotalCapacity"), each.label);
        EXPECT_EQ(look("farmindicator").scale.x, each.bar);
        EXPECT_EQ(shown("farmNotification"), each.full);
        EXPECT_EQ(canPress("magicBallVideoFarmClick"), each.full);
        press("FarmClose");
    }
}

TEST_F(FarmTest, AnOpenPanelFollowsTheStoreButKeepsItsVideoButtonAsItWas) {
    start();
    press("FarmClick");
    // The starting farm makes 1 a minute: 600 seconds away add 10, and the hour of play adds 60.
    // The hour away would bring the 70 to 130, but the capacity holds it at 100.
    away(600);
    EXPECT_EQ(text("farmTotalCapacity"), "=W 10 / 100");
    wait(3600);
    EXPECT_EQ(text("farmTotalCapacity"), "=W 70 / 100");
    away(3600);
    wait(1);
    EXPECT_EQ(text("farmTotalCapacity"), "=W 100 / 100");
    // The button is decided when the panel opens, and the farm was not full then.
    EXPECT_FALSE(canPress("magicBallVideoFarmClick"));
}

TEST_F(FarmTest, ALaunchOpensThePanelOnlyOnAFullUnlockedFarm) {
    start({{"earnedvalue", "99"}});
    EXPECT_FALSE(shown("farm"));
    set({{"earnedvalue", "100"}, {"operationsunlock", 0}});
    // The panel opens by itself only during a launch, so each change to the save needs a relaunch
    // to take effect.
    relaunch();
    EXPECT_FALSE(shown("farm"));
    set("operationsunlock", 1);
    relaunch();
    EXPECT_TRUE(shown("farm"));
}

TEST_F(FarmTest, TheUpgradeButtonLeadsToTheGrowPlaces) {
    start();
    pressAll({"FarmClick", "increaseFarmClick"});
    EXPECT_FALSE(shown("farm"));
    EXPECT_TRUE(shown("Operations"));
    // Calls the handler itself, which must not open the farm while the grow places are up.
    call("FarmClick");
    EXPECT_FALSE(shown("farm"));
}

TEST_F(FarmTest, ACollectionEarnsWhatIsStoredAndThePerksShare) {
    startRoomy();
    set({{"earnedvalue", "1000"}, {"bongBarValue1", 1}, {"bongPercentageValue1", 5}});
    pressAll({"FarmClick", "collectFarmClick"});
    // The store gives 1000 and the perk adds 5 % of it, 50.
    expectEarned("1050");
    EXPECT_EQ(text("gameScoreLabel"), "=W 1,050");
    EXPECT_EQ(stored(), "0");
    EXPECT_FALSE(shown("farm"));

    set("earnedvalue", "9000");
    pressAll({"FarmClick", "collectFarmClick"});
    EXPECT_EQ(number("gamelevel"), 2);
}

TEST_F(FarmTest, TheVideoDoublesTheHarvestButNotThePerksShareAndPlaysOncePerLaunch) {
    // Doubling leaves the perk out: 2 x 100 + 5 = 205, where doubling both would give 210.
    start({{"earnedvalue", "100"}, {"bongBarValue1", 1}, {"bongPercentageValue1", 5}});
    wait(1);
    press("magicBallVideoFarmClick");
    // Nothing is paid when the video starts; the money comes once it has been closed.
    expectEarned("0");
    wait(5);
    press("adClose");
    expectEarned("205");
    EXPECT_EQ(stored(), "0");
    EXPECT_EQ(text("watchAdpopupLabel"), "you earned =W 205");

    set("earnedvalue", "100");
    pressAll({"watchAdpopupClose", "FarmClick", "magicBallVideoFarmClick"});
    EXPECT_TRUE(shown("noAdsPopup"));
    EXPECT_EQ(stored(), "100");
}

TEST_F(FarmTest, AVideoThatDoesNotFinishLeavesTheHarvestWhereItIs) {
    start({{"earnedvalue", "100"}});
    // Passes these results straight to the handler. Since none of them may touch the store, one
    // loop can try them on the same game.
    for (const auto result : {game::ShowResult::None, game::ShowResult::Skipped, game::ShowResult::Failed}) {
        app().game().features().farm.HandleShowResultFarm(result);
    }
    expectEarned("0");
    EXPECT_EQ(stored(), "100");
    EXPECT_TRUE(canPress("collectFarmClick"));
}

TEST_F(FarmTest, AnHourOfPlayAddsTheHourlyRateAndThePerksShareOfWhatWasStored) {
    startRoomy();
    set({{"earnedvalue", "80"}, {"bongBarValue2", 2}, {"bongPercentageValue2", 10}});
    // Stops half a second short of the hour. The step then adds 6000 for the hour and 8 for the
    // perk, 10 % of the 80 already stored: 6088. The last wait shows that it happens once.
    wait(3599.5);
    EXPECT_EQ(stored(), "80");
    wait(1);
    EXPECT_EQ(stored(), "6088");
    wait(2);
    EXPECT_EQ(stored(), "6088");
}

TEST_F(FarmTest, ACollectionStartsTheHourOverAndItsStepStopsAtTheCapacity) {
    start({{"totalhrs", "6000"}});
    // Had the collection not restarted the hour, these 30 seconds would bring the step forward and
    // the store would not be empty after 3599 more. The step of 6000 is then cut to the capacity
    // of 100.
    wait(30);
    pressAll({"FarmClick", "collectFarmClick"});
    wait(3599);
    EXPECT_EQ(stored(), "0");
    wait(1);
    EXPECT_EQ(stored(), "100");
    EXPECT_TRUE(shown("farmNotification"));
}

TEST_F(FarmTest, TimeAwayPaysForWholeMinutesOnceItIsOverAMinute) {
    startRoomy();
    set({{"bongBarValue2", 4}, {"bongPercentageValue2", 20}});
    // Exactly 60 seconds pay nothing, and two such absences do not add up. 61 and 119 seconds pay
    // one minute each, and 3599 pay 59, which is 5900. A clock set back by two hours pays nothing,
    // and the next 120 seconds count from the new time. The perk adds nothing to time away.
    for (const auto& [seconds, total] :
         {std::pair{60, "0"}, {60, "0"}, {61, "100"}, {119, "200"}, {3599, "6100"}, {-7200, "6100"}, {120, "6300"}}) {
        away(seconds);
        EXPECT_EQ(stored(), total) << seconds << " s away";
    }

    quit();
    away(600);
    launch();
    EXPECT_EQ(stored(), "7300");
}

TEST_F(FarmTest, TimeThatWasPlayedIsNotPaidAgainAsTimeAway) {
    startRoomy();
    wait(200);
    // Regaining focus after 200 seconds of play pays nothing, although that is more than three
    // minutes.
    focus();
    EXPECT_EQ(stored(), "0");

    wait(200);
    // The game ends without the usual quit, so it must have stamped the time during play. Counting
    // from the launch would make 330 seconds and pay 500; the 200 shows that the stamp was less
    // than 50 seconds old.
    kill();
    away(130);
    launch();
    EXPECT_EQ(stored(), "200");
}

TEST_F(FarmTest, AnUnreadableStampCountsAsNoTimeAway) {
    startRoomy();
    quit();
    set("sysString", "yesterday");
    away(600);
    // The launch replaces the unreadable stamp, so the next absence is paid as usual.
    launch();
    EXPECT_EQ(stored(), "0");
    away(120);
    EXPECT_EQ(stored(), "200");
}

TEST_F(FarmTest, CollectingRightAfterALongAbsenceTakesNoMoreThanTheCapacity) {
    start();
    press("FarmClick");
    // A day makes 1440 at 1 a minute, far more than the 100 that fit.
    away(86400);
    press("collectFarmClick");
    expectEarned("100");
}

TEST_F(FarmTest, AFarmWithoutCapacityOpensButMakesNothing) {
    start({{"totalcapacity", "0"}, {"earnedvalue", "7"}});
    away(600);
    wait(2);
    // Nobody pressed the button: with no capacity the 7 counts as full, so the launch opened the
    // panel.
    EXPECT_TRUE(shown("farm"));
    EXPECT_EQ(stored(), "7");
}

} // namespace
