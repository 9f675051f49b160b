#include "support/desktop.h"
#include "support/process.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

/// The real program on an X server of its own, with a save on which no tutorial, advertisement or offer covers the
/// packet.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        const auto script = folder.write("prepare", "launch\n"
                                                    "set didtutorialfinish 1\n"
                                                    "set tutorialHand 1\n"
                                                    "set purchasednoads 1\n"
                                                    "set specialdealofferonetime 1\n"
                                                    "quit\n");
        Process playtest({PLAYTEST_PROGRAM, "--save", save, script});
        ASSERT_EQ(playtest.wait(), 0) << playtest.output();
    }

    bool clickMiddle() const {
        const Desktop::Pixel middle{Desktop::windowSize.x / 2, Desktop::windowSize.y / 2};
        return desktop.click(desktop.awaitWindow(), {middle}).wait() == 0;
    }

    bool savedMoneyBecomes(const std::string& digits) const {
        return eventually([&] { return savedText(save, "gamescore") == digits; });
    }

    ScratchFolder folder;
    std::string save = folder / "save.db";
    Desktop desktop;
};

// One click a launch: quick taps pay a bonus, which would make the sum depend on timing.
TEST_F(RealWindow, ClicksOnThePacketEarnMoneyThatOutlivesAKill) {
    Process first = desktop.startGame(save);
    ASSERT_TRUE(clickMiddle()) << first.errors();
    ASSERT_TRUE(savedMoneyBecomes("1")) << first.errors();
    first.signal(SIGKILL);
    ASSERT_EQ(first.wait(), -SIGKILL);

    Process second = desktop.startGame(save);
    ASSERT_TRUE(clickMiddle()) << second.errors();
    ASSERT_TRUE(savedMoneyBecomes("2")) << second.errors();
    second.signal(SIGTERM);
    EXPECT_EQ(second.wait(), EXIT_SUCCESS) << second.errors();
}

} // namespace
