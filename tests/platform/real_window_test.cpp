#include "platform/sqlite/database.h"
#include "process.h"
#include "scratch_folder.h"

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

        // The server picks a free display, and prints its number once it is ready.
        ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n'); })) << server.errors();
        display = "DISPLAY=:" + std::to_string(std::stoi(server.output()));
    }

    /// Leaks go unchecked, because the graphics driver has some of its own.
    Process startGame() const {
        return Process({"env", display, "ASAN_OPTIONS=detect_leaks=0", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                        "XDG_CONFIG_HOME=" + (folder / "config").string(), GAME_PROGRAM, "--save", save, "--size",
                        "360x640"});
    }

    bool xdotool(Process::Command command) const {
        command.insert(command.begin(), {"env", display, "xdotool"});
        return Process(command).wait() == 0;
    }

    /// Waits for the window first.
    bool clickMiddle() const {
        const auto pointAtMiddle = [&] {
            return xdotool(
                {"search", "--onlyvisible", "--name", "Leaf Mogul", "mousemove", "--window", "%1", "180", "320"});
        };
        return eventually(pointAtMiddle) && xdotool({"click", "1"});
    }

    bool savedMoneyBecomes(const std::string& digits) const {
        return eventually([&] {
            platform::Database database(save);
            platform::Statement money = database.prepare("SELECT value FROM prefs WHERE key = 'gamescore'");
            return money.step() && money.text(0) == digits;
        });
    }

    ScratchFolder folder;
    std::string save = folder / "save.db";
    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-nolisten", "tcp", "-noreset"}};
    std::string display;
};

// One click a launch: quick taps pay a bonus, which would make the sum depend on timing.
TEST_F(RealWindow, ClicksOnThePacketEarnMoneyThatOutlivesAKill) {
    Process first = startGame();
    ASSERT_TRUE(clickMiddle()) << first.errors();
    ASSERT_TRUE(savedMoneyBecomes("1")) << first.errors();
    first.signal(SIGKILL);
    ASSERT_EQ(first.wait(), -SIGKILL);

    Process second = startGame();
    ASSERT_TRUE(clickMiddle()) << second.errors();
    ASSERT_TRUE(savedMoneyBecomes("2")) << second.errors();
    second.signal(SIGTERM);
    EXPECT_EQ(second.wait(), EXIT_SUCCESS) << second.errors();
}

} // namespace
