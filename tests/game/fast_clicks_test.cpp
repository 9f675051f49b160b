/*
 * Sends clicks faster than, and out of step with, the frames, and counts how many are paid. At 50
 * a second each one must pay. At 1000 a second some may be dropped, but the game must catch up
 * within a quarter of a second and still obey the back key.
 */
#include "game/game_test.h"

namespace {

using Kind = engine::Input::Event::Kind;

/// A clicking tool, whose clicks take no notice of the frames.
class FastClicks : public GameTest {
protected:
    FastClicks() { start(); }

    void post(Kind kind) { app().stage().input().post({kind, object("WeedPacket").toCanvas().origin}); }

    void clickForFiveSeconds(int perSecond) {
        for (int frame = 1, clicks = 0; frame <= 300; ++frame) {
            // The total due by each frame is rounded down, and clicks carries over. At 50 a
            // second, frame 1 gets none, frame 2 gets one, and frame 300 reaches 250.
            for (; clicks < frame * perSecond / 60; ++clicks) {
                post(Kind::Down);
                post(Kind::Up);
            }
            wait(1.0 / 60);
        }
    }

    // Counts payments by the sound that goes with them.
    int paid() { return phone().timesPlayed["weedclick"]; }
};

TEST_F(FastClicks, AllPayAtFiftyASecond) {
    clickForFiveSeconds(50);
    wait(0.1);
    EXPECT_EQ(paid(), 250);
    EXPECT_EQ(look("weedpacketscale").scale, (engine::Vec2{1, 1}));
}

TEST_F(FastClicks, NeverLeaveTheGameAQuarterOfASecondBehind) {
    clickForFiveSeconds(1000);
    wait(0.25);
    const int caughtUp = paid();
    // 5000 clicks were sent; at least one for each of the 300 frames must have paid.
    EXPECT_GE(caughtUp, 300);
    wait(1);
    EXPECT_EQ(paid(), caughtUp);

    // The back key is never dropped with the clicks around it.
    clickForFiveSeconds(1000);
    post(Kind::Back);
    clickForFiveSeconds(1000);
    EXPECT_TRUE(shown("QuitApplication"));
}

} // namespace
