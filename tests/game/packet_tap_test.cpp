/*
 * Checks a tap on the packet: what it pays, how quick taps build a combo, how the packet springs
 * and how the background changes its tint. The tests steer by time, as combo and tints run on
 * timers, and drive the game either with tap or with separate press and release events. The tint
 * is read from a recorded drawing of the stage.
 */
#include "engine/recording_canvas.h"
#include "game/game_test.h"

namespace {

using engine::Colour;
using engine::Vec2;
using Kind = engine::Input::Event::Kind;

constexpr Colour white{1, 1, 1};

class PacketTap : public GameTest {
protected:
    /// Returns what the tap paid. The time counts from its press.
    int tapAndWait(double seconds) {
        const int before = std::stoi(string("gamescore"));
        tap();
        wait(seconds - 2 * engine::oneFrame.count());
        return std::stoi(string("gamescore")) - before;
    }

    void pointer(Kind kind, Vec2 point) {
        app().stage().input().post({kind, point});
        wait(engine::oneFrame.count());
    }
    Vec2 onPacket() { return object("WeedPacket").toCanvas().origin; }
    Vec2 besidePacket() { return object("gameScoreLabel").toCanvas().origin; }
    void miss() {
        for (const Kind kind : {Kind::Down, Kind::Up}) pointer(kind, besidePacket());
    }

    Colour background() {
        const engine::Picture& picture = app().stage().gallery().find(*look("bg").sprite).second;
        // Declared in the loop's header, the canvas lives as long as the loop walks through its
        // pictures. The background is recognised by its picture's address.
        for (const RecordingCanvas canvas(app().stage()); const auto& drawn : canvas.pictures) {
            if (drawn.picture == &picture) return drawn.tint;
        }
        throw std::runtime_error("the background is not drawn");
    }
};

TEST_F(PacketTap, PaysWithPerkAndBoostIntoAllThreeCounters) {
    start({{"tatalreput", "1000"},
           {"bongBarValue0", 2},
           {"bongPercentageValue0", 10},
           {"magicmoneyperclicktwohours", 1},
           {"magicperclicktwohoursmoney", 7200},
           {"noFbiOnpurchase", 1}});
    // 1000 plus 10% for the perk and 25% for the boost gives 1350.
    tap();
    for (const char* key : {"gamescore", "FBIscore", "levelindicate"}) EXPECT_EQ(string(key), "1350") << key;
    EXPECT_EQ(text("gameScoreLabel"), "=W 1,350");
    EXPECT_EQ(phone().timesPlayed["weedclick"], 1);
    EXPECT_EQ(number("noFbiOnpurchase"), 0);

    // Each bonus is cut off by itself: 7 + 0.7 + 1.75.
    wait(1);
    set("tatalreput", "7");
    // Cut one by one, the parts give 7 + 0 + 1 = 8, while cutting their sum of 9.45 would give 9.
    EXPECT_EQ(tapAndWait(1), 8);
}

TEST_F(PacketTap, ComboRisesToThreeAndEndsOneSecondAfterEachTap) {
    start();
    std::vector<int> paid;
    // The taps fall at 0, 0.4, 0.8, 0.9, 1.2, 1.3 and 1.5 seconds. The first tap's second runs out
    // at 1.0 and the second tap's at 1.4, whatever was tapped in between, so the taps at 1.2 and
    // 1.5 pay 1 again.
    for (const double untilNext : {0.4, 0.4, 0.1, 0.3, 0.1, 0.2, 2.0}) paid.push_back(tapAndWait(untilNext));
    EXPECT_THAT(paid, testing::ElementsAre(1, 2, 3, 3, 1, 2, 1));
}

TEST_F(PacketTap, PaysOnThePressAndSpringsBackWhereverItIsReleased) {
    start();
    pointer(Kind::Down, onPacket());
    wait(0.5);
    EXPECT_EQ(string("gamescore"), "1");
    EXPECT_NE(look("weedpacketscale").scale, (Vec2{1, 1}));
    pointer(Kind::Up, besidePacket());
    EXPECT_EQ(look("weedpacketscale").scale, (Vec2{1, 1}));

    // The press has to start on the packet: one that starts beside it pays nothing, even if
    // released on it.
    pointer(Kind::Down, besidePacket());
    pointer(Kind::Up, onPacket());
    EXPECT_EQ(string("gamescore"), "1");
}

TEST_F(PacketTap, BackgroundCyclesThroughItsTintsFromTheFirstTap) {
    start();
    wait(3);
    EXPECT_EQ(background(), white);
    tap();
    // The last entry repeats the second, not the first: white does not come back when the cycle
    // starts over.
    const Colour tints[]{white,
                         {0, 0.46F, 0.64F},
                         {0, 0.72F, 0.75F},
                         {0.62F, 0.04F, 0.06F},
                         {0.77F, 0.46F, 0.09F},
                         {0.39F, 0.55F, 0.17F},
                         {0, 0.65F, 0.32F},
                         {0, 0.65F, 0.32F},
                         {0, 0.46F, 0.64F}};
    for (const Colour& tint : tints) {
        wait(1);
        EXPECT_EQ(background(), tint) << "second " << &tint - tints + 1;
    }
}

TEST_F(PacketTap, MissStopsTheTintsOnlyRightAfterTheLastOne) {
    start();
    tap();
    wait(6);
    miss();
    wait(1);
    // The miss after six seconds must not have stopped the tints, or the next miss would prove
    // nothing.
    ASSERT_EQ(background(), (Colour{0, 0.65F, 0.32F}));
    miss();
    wait(3);
    EXPECT_EQ(background(), white);

    tapAndWait(1.1);
    EXPECT_EQ(background(), (Colour{0, 0.46F, 0.64F}));
}

TEST_F(PacketTap, MinuteOfAutoClickingKeepsTheTintsGoingAndEndsThem) {
    start({{"autoclicker", 1}});
    wait(7.1);
    // At about this moment a miss ended the tints in the test above; here the automatic clicks go
    // on, and so do the tints.
    miss();
    wait(52);
    EXPECT_NE(background(), white);
    wait(4);
    EXPECT_EQ(background(), white);
}

} // namespace
