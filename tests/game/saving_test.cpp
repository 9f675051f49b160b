#include "game/game_test.h"
#include "support/scratch_folder.h"

namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The game always has something to save: its auto-clicker pays in every frame.
class Saving : public GameTest {
protected:
    Saving() { start({{"autoclickerlifeonce", 1}, {"autoclickerlifeon", 1}}); }

    bool survivesAKill() {
        const std::string money = string("gamescore");
        kill();
        const bool saved = string("gamescore") == money;
        set("specialdealoffer", 0);
        launch();
        return saved;
    }
};

TEST_F(Saving, HappensOnceASecondAndAtAPressAPauseOrAQuit) {
    wait(0.9);
    EXPECT_FALSE(survivesAKill());
    wait(2);
    EXPECT_TRUE(survivesAKill());
    tap();
    EXPECT_TRUE(survivesAKill());
    back();
    EXPECT_TRUE(survivesAKill());
    wait(0.5);
    away(1);
    EXPECT_TRUE(survivesAKill());

    wait(0.5);
    const std::string money = string("gamescore");
    quit();
    EXPECT_EQ(string("gamescore"), money);
}

TEST_F(Saving, DamagedAmountStopsTheLaunchAndIsLeftAsItWas) {
    quit();
    set("reputationPrice3", "-");
    for (const char* damage : {"", "-", "12a", "1e6", " 5"}) {
        set("territoriesPrice7", damage);
        const engine::SavedValues before = keys();
        EXPECT_THAT([this] { launch(); },
                    ThrowsMessage<engine::SaveError>(AllOf(HasSubstr("territoriesPrice7"), HasSubstr("start afresh"))));
        EXPECT_FALSE(running());
        EXPECT_EQ(keys(), before);
    }
    set("territoriesPrice7", "5");
    EXPECT_NO_THROW(launch());
}

TEST(SaveFile, ThatIsNoDatabaseOrIsInUseStopsTheLaunch) {
    const ScratchFolder folder;
    PlayedGame game({.save = folder.write("save.db", "These are my holiday notes.")});
    EXPECT_THAT([&] { game.launch(); }, ThrowsMessage<engine::SaveError>(HasSubstr("save.db")));
    EXPECT_EQ(contentsOf(folder / "save.db"), "These are my holiday notes.");

    std::filesystem::remove(folder / "save.db");
    game.launch();
    PlayedGame second({.save = folder / "save.db"});
    EXPECT_THAT([&] { second.launch(); }, ThrowsMessage<engine::SaveError>(HasSubstr("another copy")));
}

struct FillingDisk : platform::SqliteSave {
    bool full = false;

    void commit(const engine::SaveChanges& changes) override {
        if (full) throw engine::SaveError("the disk is full");
        SqliteSave::commit(changes);
    }
};

struct KeptLog : engine::Log {
    std::vector<std::string> lines;

    void write(Level /*level*/, std::string_view message) override { lines.emplace_back(message); }
};

/// A launch whose disk and wall clock are in the test's hands.
class Mishap : public testing::Test {
protected:
    void runFrames(int count) {
        while (count-- > 0) app.frame(now += 16667us);
    }
    bool warns() { return app.stage().directory().get("saveWarning").visible(); }

    FillingDisk disk;
    KeptLog log;
    playtest::VirtualPhone phone;
    engine::Timestamp now{std::chrono::years{55}};
    app::App app{{disk, phone, phone, log, app::defaultSettings(), {1080, 1920}, 1}, now};
};

TEST_F(Mishap, FullDiskWarnsKeepsTheChangesAndTriesAgain) {
    disk.full = true;
    app.call("tutorial2CloseClick");
    EXPECT_TRUE(warns());
    runFrames(200);
    EXPECT_TRUE(warns());
    EXPECT_THAT(log.lines, testing::ElementsAre("the disk is full"));
    EXPECT_FALSE(app.quit());
    EXPECT_FALSE(disk.load().contains("didtutorialfinish"));

    disk.full = false;
    runFrames(60);
    EXPECT_FALSE(warns());
    EXPECT_TRUE(disk.load().contains("didtutorialfinish"));
    EXPECT_EQ(disk.load(), app.prefs().all());
}

TEST_F(Mishap, JumpOfTheWallClockOfOverFiveSecondsIsTimeAway) {
    const auto countdownAfter = [this](std::chrono::seconds jump) {
        app.frame(now += jump);
        return std::get<std::int64_t>(*app.prefs().find("customizewatchadtimer"));
    };
    EXPECT_EQ(countdownAfter(5s), 3600);
    EXPECT_EQ(countdownAfter(600s), 3000);
    EXPECT_EQ(countdownAfter(-100s), 3100);
}

TEST_F(Mishap, SleepIsOnePauseEvenIfTheFocusComesBeforeTheNextFrame) {
    const auto visits = [this] { return std::get<std::int64_t>(*app.prefs().find("specialdealoffer")); };
    app.focus(now += 600s);
    runFrames(1);
    EXPECT_EQ(visits(), 2);

    app.pause(now);
    app.resume(now += 600s);
    runFrames(1);
    EXPECT_EQ(visits(), 3);
}

} // namespace
