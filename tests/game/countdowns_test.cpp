/*
 * Checks countdowns that go on while the game is closed. Each keeps its seconds in one saved value
 * and a time stamp in another, and the time away is taken off when the game comes back. The tests
 * move the phone's clock by pausing, quitting or killing the game, and then compare the seconds
 * left with the sum expected. Clocks set back, unreadable stamps and enormous gaps are covered
 * too.
 */
#include "game/game_manager.h"
#include "game/game_test.h"

#include <limits>

namespace {

class Countdowns : public GameTest {
protected:
    game::Countdowns& countdowns() { return app().game().features().countdowns; }

    void startWithBoost(int seconds) {
        start({{"magicmoneyperclicktwohours", 1}, {"magicperclicktwohoursmoney", seconds}});
    }
    std::int64_t boostLeft() { return number("magicperclicktwohoursmoney"); }
    bool boosted() { return number("magicmoneyperclicktwohours") == 1; }
};

TEST_F(Countdowns, EachRunsForItsTimeWhileTheGameIsClosedAndThenWritesItsFlag) {
    using All = game::Countdowns;
    // clang-format off
    const struct {
        // A plain function pointer that selects the countdown, since the countdowns are members of
        // a live game and the table is built before any of them is used.
        game::Countdown& (*pick)(All&);
        const char* counter;
        const char* stamp;
        int seconds;
        const char* flag;
        int flagAfter = 0;
    } cases[]{
        {[](All& all) -> auto& { return all.cdt1; },  "watchadtimerbuffer",           "sysStringwatchadbuffer",                   300, "magicballshowadbuffer"},
        {[](All& all) -> auto& { return all.cdt3; },  "watchadtimer",                 "sysStringwatchad",                         300, "magicballshow"},
        {[](All& all) -> auto& { return all.cdt4; },  "customizewatchadtimer",        "sysStringcustomizewatchad",               3600, "customizeShowAdBtn", 1},
        {[](All& all) -> auto& { return all.cdt5; },  "autoactivateclicker",          "sysStringautoclickeractivate",           86400, "magicautoclickActive"},
        {[](All& all) -> auto& { return all.cdt6; },  "magicterrotriesmoney",         "sysStringmagicmoneyterrotries",          86400, "magicmoneyterrotries"},
        {[](All& all) -> auto& { return all.cdt7; },  "magicperclickmoney",           "sysStringmagicmoneyperclick",            86400, "magicmoneyperclick"},
        {[](All& all) -> auto& { return all.cdt8; },  "magicterrotriestwohoursmoney", "sysStringmagicmoneyterrotriestwohours",   7200, "magicmoneyterrotriestwohours"},
        {[](All& all) -> auto& { return all.cdt9; },  "magicperclicktwohoursmoney",   "sysStringmagicmoneyperclicktwohours",     7200, "magicmoneyperclicktwohours"},
        {[](All& all) -> auto& { return all.cdt10; }, "magicdoublebalance",           "sysStringmagicdoublebalance",            86400, "magicdoublebalanceAD"},
        {[](All& all) -> auto& { return all.cdtr; },  "specialfoodtimer",             "sysStringSpecialfood",                  259200, "specialdealofferonetime"},
    };
// clang-format on
start({{"specialdealoffercloseonce", 1}});
// The flag is first set to the opposite of its final value, so that the write at the end can be
// seen. The game then stays closed until 2 seconds are left.
for (const auto& [pick, counter, stamp, seconds, flag, flagAfter] : cases) {
    SCOPED_TRACE(counter);
    pick(countdowns()).begin();
    set(flag, 1 - flagAfter);
    EXPECT_TRUE(get(stamp));
    quit();
    away(seconds - 2);
    launch();
    EXPECT_EQ(number(counter), 2);
    wait(3);
    // With 2 seconds left at the launch, the flag still holds its old value after 3 seconds and
    // changes within the next tenth.
    EXPECT_EQ(number(flag), 1 - flagAfter);
    wait(0.1);
    EXPECT_EQ(number(flag), flagAfter);
    EXPECT_EQ(number(counter), 0);
}
}

TEST_F(Countdowns, LabelsShowTheTimeLeft) {
    start({{"magicballshowadbuffer", 1},
           {"watchadtimerbuffer", 300},
           {"missionNexttimerbuffer", 60},
           {"specialdealoffercloseonce", 1},
           {"specialfoodtimer", 259200}});
    const auto labels = [this] {
        return std::vector{text("cdt1.storeVideoLabel"), text("cdt2.storeVideoLabel"),
                           text("cdtr.deepskiffPopUpLabel")};
    };
    using testing::ElementsAre;
    EXPECT_THAT(labels(), ElementsAre("Next Ad in 05 min : 00 sec", "00 H : 01 M : 00 S", "03:00:00:00"));
    wait(1.1);
    EXPECT_THAT(labels(), ElementsAre("Next Ad in 04 min : 59 sec", "00 H : 00 M : 59 S", "02:23:59:59"));
    EXPECT_TRUE(look("cdt1.storeVideoLabel").active);
    EXPECT_FALSE(shown("magicBallIconIcon"));

    away(300);
    wait(0.4);
    // The first countdown had 299 seconds left and ran out while away, so its label is inactive
    // and keeps its last text. The special deal's goes from 259199 to 258899 seconds, which is 2
    // days, 23 hours, 54 minutes and 59 seconds.
    EXPECT_THAT(labels(), ElementsAre("Next Ad in 04 min : 59 sec", "00 H : 00 M : 01 S", "02:23:54:59"));
    EXPECT_FALSE(look("cdt1.storeVideoLabel").active);
    EXPECT_TRUE(shown("magicBallIconIcon"));
}

TEST_F(Countdowns, BeginningAgainRestartsTheSecondToo) {
    start({{"missionNexttimerbuffer", 30}});
    // Stops 0.8 of the way through a second. If beginning again kept that part, the first second
    // would drop off after only 0.2 and the check at 0.9 would find 59.
    wait(0.8);
    countdowns().cdt2.begin();
    wait(0.9);
    EXPECT_EQ(number("missionNexttimerbuffer"), 60);
    wait(0.2);
    EXPECT_EQ(number("missionNexttimerbuffer"), 59);
}

TEST_F(Countdowns, NoSecondCountsTwiceAfterAPauseAFocusOrAKill) {
    startWithBoost(200);
    wait(20);
    away(40);
    // 200 less 20 played and 40 away.
    EXPECT_EQ(boostLeft(), 140);
    wait(20);
    // Gaining focus without having been away must take nothing off, so only the 20 seconds played
    // are missing.
    focus();
    EXPECT_EQ(boostLeft(), 120);
    wait(20);
    // A kill gives no chance to save on the way out. The 20 seconds before it must still come off
    // once, and the 5 away as well: 120 - 20 - 5 = 95. Counting the 20 twice would leave 75.
    kill();
    away(5);
    launch();
    EXPECT_EQ(boostLeft(), 95);
}

TEST_F(Countdowns, UnreadableStampCountsAsNoTimeAway) {
    startWithBoost(100);
    // A stamp that is absent, one that is no number, and one that only begins like a number. Each
    // is put in after the quit, so that it is what the next launch reads.
    for (const std::optional<engine::SavedValue>& stamp : {std::optional<engine::SavedValue>{}, {"soon"}, {"12x"}}) {
        quit();
        away(500);
        set("sysStringmagicmoneyperclicktwohours", stamp);
        launch();
        EXPECT_EQ(boostLeft(), 100);
    }
    away(30);
    wait(1);
    // The countdown still works after the bad stamps: 100 less 30 away and 1 played.
    EXPECT_EQ(boostLeft(), 69);
}

TEST_F(Countdowns, HugeGapsSaturate) {
    // About 3.16 billion seconds, more than an int can hold, so adding or subtracting it must stop
    // at the limit instead of wrapping round.
    constexpr double century = 100 * 365.25 * 86400;
    startWithBoost(100);
    away(-century);
    EXPECT_EQ(boostLeft(), std::numeric_limits<int>::max());

    set("magicperclicktwohoursmoney", -5);
    away(century);
    // Even from below zero the countdown ends as usual: the flag is cleared and the counter comes
    // to rest at 0.
    wait(0.1);
    EXPECT_FALSE(boosted());
    EXPECT_EQ(boostLeft(), 0);
}

TEST_F(Countdowns, ClockSetBackLengthensARunningOneAndRevivesNone) {
    startWithBoost(100);
    set({{"specialdealoffercloseonce", 1}});
    wait(3);
    away(-600);
    // 97 seconds were left, and the 600 that the clock went back are added. Countdowns that are
    // not running must not gain them, or they would come back to life.
    EXPECT_EQ(boostLeft(), 697);
    EXPECT_EQ(number("missionNexttimerbuffer"), 0);
    EXPECT_LE(number("specialfoodtimer"), 1);

    quit();
    away(-600);
    launch();
    EXPECT_EQ(boostLeft(), 1297);
    EXPECT_EQ(number("missionNexttimerbuffer"), 0);
}

TEST_F(Countdowns, DealsOneWaitsForItsPopupAndCountsEveryPause) {
    start({{"specialdealofferonetime", 1}, {"specialfoodtimer", 50}});
    wait(5);
    // The popup has not been closed yet, so playing takes nothing off.
    EXPECT_EQ(number("specialfoodtimer"), 50);
    away(100);
    wait(1);
    EXPECT_EQ(number("specialdealoffer"), 2);
    EXPECT_TRUE(shown("specialDealObject"));

    set("specialdealoffercloseonce", 1);
    // The 100 seconds away have already used up the 50, so the offer ends almost as soon as the
    // popup counts as closed.
    wait(0.1);
    EXPECT_EQ(number("specialdealoffer"), 0);
    EXPECT_FALSE(shown("specialDealObject"));
}

} // namespace
