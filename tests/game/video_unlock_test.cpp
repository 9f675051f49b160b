/*
 * Tests the video that unlocks the next level of wardrobe items once an hour. The helper lets time
 * pass, relaunches and opens the wardrobe, and the tests then compare which step is on offer,
 * watch or refuse the video, and read the level's flag.
 */
#include "game/game_manager.h"
#include "game/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VideoUnlock : public GameTest {
protected:
    /// The steps whose button the wardrobe shows, in a new launch so many seconds from now.
    std::vector<int> stepsOfferedAfter(double seconds) {
        away(seconds);
        relaunch();
        press("CustomizeClick");
        return shownOf("customizeShowAdObjects");
    }
};

TEST_F(VideoUnlock, OnceAnHourAVideoUnlocksTheNextLevelOfTheLadder) {
    start({{"operationsunlock", 0}}); // A full farm would open by itself.
    // The step is a position in this list and not a level. Level 7 is not in the list, so step 4
    // unlocks level 8.
    for (int step = 0; const int level : {3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25}) {
        SCOPED_TRACE(level);
        const std::string flag = "currentlevel" + std::to_string(level);
        // The two waits add up: 3595 seconds are short of the hour and 10 more make 3605, so the
        // relaunch between them must not start the hour again.
        EXPECT_THAT(stepsOfferedAfter(3595), IsEmpty());
        EXPECT_THAT(stepsOfferedAfter(10), ElementsAre(step++));
        EXPECT_EQ(number(flag), 0);

        watchVideo("CustomizeVideoClick");
        EXPECT_EQ(number(flag), 1);
        EXPECT_THAT(shownOf("customizeShowAdObjects"), IsEmpty());
        press("customizePopupClose");
        EXPECT_FALSE(shown("customization"));
    }
    EXPECT_THAT(stepsOfferedAfter(3605), IsEmpty());
}

TEST_F(VideoUnlock, LevelsReachedByPlayArePassedOver) {
    start({{"currentlevel3", 1}, {"currentlevel4", 1}, {"currentlevel5", 1}});
    // Steps 0 to 2 stand for levels 3 to 5, so the offer moves on to step 3, which is level 6.
    EXPECT_THAT(stepsOfferedAfter(3605), ElementsAre(3));
}

TEST_F(VideoUnlock, AVideoThatIsNotFinishedUnlocksNothing) {
    start({{"customizeShowAdBtn", 1}});
    wait(1);
    pressAll({"CustomizeClick", "CustomizeVideoClick", "adClose"});
    wait(6);
    using enum game::ShowResult;
    for (const auto result : {None, Skipped, Failed}) {
        // Handing the results over directly tests all three in one launch.
        app().game().features().videoUnlock.HandleCustomizeShowResult(result);
    }

    // A launch has only one video.
    pressAll({"CustomizeVideoClick", "noAdsPopupClose"});
    EXPECT_EQ(number("currentlevel3"), 0);
    EXPECT_EQ(number("customizeShowAdBtn"), 1);
}

} // namespace
