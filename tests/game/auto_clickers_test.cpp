/*
 * Checks the automatic clickers: how often each pays, how long it runs, and how runs combine. The
 * fixture opens a popup, accepts it and counts payouts by the click sounds that the phone has
 * played. The one-minute, half-minute and lifetime clickers make 60 clicks a second each, so a
 * count divided by 60 gives the seconds run or the number of clickers at work. The double run
 * makes no click sound and is measured by its money instead.
 */
#include "game/game_test.h"

#include <set>

namespace {

class AutoClickers : public GameTest {
protected:
    void startMinuteRun() { accept("autoclickerPopUp", "autoclickerOkayClick"); }
    void startHalfMinuteRun() { accept("autoclickerPopUpAuto", "autoclickerOkayAutoClick"); }
    void startDoubleRun() { accept("autoclickerPopUpthree", "autoclickerthreeOkayClick"); }

    /// Each payout clicks once.
    int payoutsIn(double seconds) {
        // Forgets the earlier clicks, so that the count covers just the seconds asked for.
        phone().timesPlayed.clear();
        wait(seconds);
        return phone().timesPlayed["weedclick"];
    }

private:
    void accept(const std::string& popup, std::string_view okay) {
        object(popup).show();
        press(okay);
        EXPECT_FALSE(shown(popup));
    }
};

using DoubleRun = AutoClickers;

TEST_F(AutoClickers, PayOneToThreeTapsWithThePerkButNoBoost) {
    start({{"tatalreput", "100"},
           {"bongBarValue0", 1},
           {"bongPercentageValue0", 5},
           {"magicmoneyperclicktwohours", 1},
           {"magicperclicktwohoursmoney", 7200},
           {"noFbiOnpurchase", 1}});
    startMinuteRun();
    std::set<int> payouts;
    for (int frame = 0; frame < 50; ++frame) {
        const int before = std::stoi(string("gamescore"));
        wait(engine::oneFrame.count());
        payouts.insert(std::stoi(string("gamescore")) - before);
    }
    // A tap is worth 100 plus the perk's 5 percent, 105, and a payout is one, two or three of
    // these. The running boost leaves no mark on the amounts.
    EXPECT_THAT(payouts, testing::ElementsAre(105, 210, 315));
    EXPECT_EQ(string("FBIscore"), string("gamescore"));
    EXPECT_EQ(string("levelindicate"), string("gamescore"));
    EXPECT_EQ(number("noFbiOnpurchase"), 1);
}

TEST_F(AutoClickers, RunEndsOnTimeDespiteASecondOkayAndItsBadgeFades) {
    start();
    startMinuteRun();
    EXPECT_TRUE(shown("autoclickertime"));
    EXPECT_FALSE(shown("Label2xTimerImage"));
    EXPECT_EQ(payoutsIn(15), 15 * 60);
    // The hand turns once per run: 15 of 60 seconds is a quarter turn, or 90 degrees. In the
    // half-minute run below, one second is 12 degrees.
    EXPECT_EQ(object("clockmovement").rotation(), -90);

    call("autoclickerOkayClick");
    // The second okay comes at 15 seconds and neither extends nor doubles the run: 45 seconds were
    // left, so the 46th pays nothing.
    EXPECT_EQ(payoutsIn(46), 45 * 60);
    EXPECT_EQ(number("autoclicker"), 0);
    // One second after the end the badge is halfway from 0.99 to nothing.
    EXPECT_NEAR(object("autoclickertime").alpha(), 0.495, 0.001);
    wait(2);
    EXPECT_FALSE(shown("autoclickertime"));

    startHalfMinuteRun();
    wait(1);
    EXPECT_FLOAT_EQ(object("autoclickertime").alpha(), 0.99F);
    EXPECT_EQ(object("clockmovement").rotation(), -12);
}

TEST_F(AutoClickers, OverlappingRunsBothPayButCountOneAfterTheOther) {
    start({{"tatalreput", "0"}, {"autoclicker", 1}, {"autoclickerauto", 1}});
    EXPECT_FALSE(shown("autoclickertime"));
    // Both runs pay during the first minute, but the half-minute run does not use up its own time
    // until the minute is over. It therefore pays for 30 seconds more, up to the 90th.
    EXPECT_EQ(payoutsIn(60), 2 * 60 * 60);
    EXPECT_EQ(payoutsIn(29), 29 * 60);
    wait(1.1);
    EXPECT_EQ(payoutsIn(5), 0);
}

TEST_F(AutoClickers, LifetimeOneFollowsItsSwitchAndGivesWayOnlyToTheMinuteRun) {
    start({{"autoclickerlifeonce", 1}, {"autoclickerlifeon", 1}});
    EXPECT_EQ(payoutsIn(1), 60);
    // Pressing the button named for "on" switches the clicker off, and the relaunch shows that the
    // choice is saved.
    press("autoClickerOnClick");
    relaunch();
    EXPECT_EQ(payoutsIn(1), 0);
    EXPECT_FALSE(shown("autoClickLifeOn"));

    press("autoClickerOffClick");
    startHalfMinuteRun();
    // The lifetime clicker and the half-minute run add up to 120. With the minute run as well it
    // would be 180, but the lifetime one falls silent and it stays at 120.
    EXPECT_EQ(payoutsIn(1), 120);
    startMinuteRun();
    EXPECT_EQ(payoutsIn(1), 120);
}

TEST_F(AutoClickers, LevelRewardTakesTheBadgeAwayUntilItIsClaimed) {
    start({{"levelindicate", "70000"}});
    startHalfMinuteRun();
    tap();
    EXPECT_FALSE(look("autoclickertime").active);
    press("ClaimRewardClick");
    EXPECT_TRUE(shown("autoclickertime"));
}

TEST_F(DoubleRun, PaysFourTapsTenTimesASecondUnnoticedByTheFbi) {
    start({{"tatalreput", "5"}});
    press("TeritoryClick");
    startDoubleRun();
    EXPECT_FALSE(shown("Territory"));
    EXPECT_TRUE(shown("Label2xTimerImage"));
    // The run doubles the money per tap while it lasts, from 5 to 10.
    EXPECT_EQ(text("weedPerClickLabel"), "=W 10");

    wait(1);
    set({{"gamescore", "0"}, {"levelindicate", "0"}});
    // No click sounds, although the money below shows that it was paying.
    EXPECT_EQ(payoutsIn(8), 0);
    // Four taps at the undoubled 5 make 20; ten times a second for 8 seconds, that is 1600.
    EXPECT_EQ(string("gamescore"), "1600");
    EXPECT_EQ(string("levelindicate"), "1600");
    EXPECT_EQ(string("FBIscore"), "0");

    // This makes 10.3 seconds since the run began, just past its end, so the money per tap is back
    // at 5.
    wait(1.3);
    EXPECT_EQ(text("weedPerClickLabel"), "=W 5");
    const std::string money = string("gamescore");
    wait(3);
    EXPECT_EQ(string("gamescore"), money);
    EXPECT_FALSE(shown("autoclickertime"));
}

// The money per tap is saved in its doubled form during a run, so it must be halved exactly once
// at the end, whatever happens in between. In each case the amount during the run is twice the
// amount after it: a second okay must give 14 and not 28, and a new value set by a dealer or a
// prestige is doubled too.
TEST_F(DoubleRun, LeavesTheMoneyPerTapAsItWouldHaveBeenWithoutIt) {
    const struct {
        const char* event;
        std::function<void()> happen;
        const char* during;
        const char* after;
    } cases[]{
        {"second okay", [this] { startDoubleRun(); }, "14", "7"},
        {"dealer",
         [this] {
             pressAll({"ReputationClick", "StudentClick", "ReputationClose"});
         },
         "4", "2"},
        {"prestige",
         [this] {
             pressAll({"promtAtBongPopup", "restart35Click", "ResetYesClick"});
         },
         "2", "1"},
    };
    for (const bool relaunched : {false, true}) {
        for (const auto& [event, happen, during, after] : cases) {
            SCOPED_TRACE(testing::Message() << event << (relaunched ? " between two relaunches" : ""));
            start({{"tatalreput", "7"}, {"gamescore", zeros(12)}});
            startDoubleRun();
            wait(2);
            // One relaunch before the event and one after it make the run resume from its saved
            // state twice, and neither may double the amount again.
            if (relaunched) relaunch();
            happen();
            if (relaunched) relaunch();
            EXPECT_EQ(string("tatalreput"), during);
            wait(10.5);
            EXPECT_EQ(number("autoclickerthree"), 0);
            EXPECT_EQ(string("tatalreput"), after);
            // All the passes share one fixture, so each clears up before the next one starts.
            call("reset");
        }
    }
}

} // namespace
