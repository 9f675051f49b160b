#include "support/desktop.h"
#include "support/process.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;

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

TEST_F(RealWindow, ClosingTheTerminalLeavesAllProgressInTheSaveFileItself) {
    Process game = desktop.startGame(save);
    ASSERT_TRUE(clickMiddle()) << game.errors();
    ASSERT_TRUE(savedMoneyBecomes("1")) << game.errors();
    game.signal(SIGHUP);
    EXPECT_EQ(game.wait(), EXIT_SUCCESS) << game.errors();

    std::filesystem::copy(save, folder / "moved.db");
    EXPECT_EQ(savedText(folder / "moved.db", "gamescore"), "1");
}

TEST_F(RealWindow, StallThatEndsWithAFocusIsTakenOffACountdownOnce) {
    const auto secondsLeft = [this] { return std::stoll(savedText(save, "customizewatchadtimer")); };
    // Counter and stamp together say when it runs out. A slow machine can make that later, but never sooner.
    const auto end = [&] {
        return secondsLeft() + std::stoll(savedText(save, "sysStringcustomizewatchad")) / 1'000'000;
    };
    // The prepared save was stamped on playtest's clock, long ago.
    Process playtest({PLAYTEST_PROGRAM, "--save", save,
                      folder.write("wind", "set customizewatchadtimer 3600\nset sysStringcustomizewatchad null\n")});
    ASSERT_EQ(playtest.wait(), 0);

    Process game = desktop.startGame(save);
    const std::string window = desktop.awaitWindow();
    ASSERT_EQ(desktop.xdotool({"windowfocus", "--sync", window}).wait(), 0);
    ASSERT_TRUE(eventually([&] { return secondsLeft() < 3600; })) << game.errors();
    game.signal(SIGSTOP);
    const auto leftBefore = secondsLeft();
    const auto endBefore = end();
    desktop.xdotool({"windowfocus", "0", "windowfocus", window}).wait();
    std::this_thread::sleep_for(4s);
    game.signal(SIGCONT);

    ASSERT_TRUE(eventually([&] { return secondsLeft() <= leftBefore - 5; })) << game.errors();
    game.signal(SIGTERM);
    ASSERT_EQ(game.wait(), EXIT_SUCCESS) << game.errors();
    EXPECT_GE(end(), endBefore - 2);
}

} // namespace
