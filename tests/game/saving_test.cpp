/*
 * Checks when the game saves, what it does with a save it cannot use and how it behaves when
 * writing fails. The first tests play through the usual harness and kill the game, damage keys or
 * swap the file between steps. The last ones build the app on a disk, a log and a clock of their
 * own and step it frame by frame. Across them, a refused launch must leave the file as it was, and
 * a failed write must raise a warning and keep the changes for another try.
 */
#include "engine/label.h"
#include "game/game_test.h"
#include "support/scratch_folder.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The game always has something to save: its auto-clicker pays in every frame.
class Saving : public GameTest {
protected:
    Saving() { start({{"autoclickerlifeonce", 1}, {"autoclickerlifeon", 1}}); }

    // Reads the money first from the running game and then from the save, so the two agree only if
    // the very last frame was saved. The visits counted in specialdealoffer are put back to 0 to
    // keep these repeated launches from adding up.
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
    // Half a second puts the pause off the beat of the regular save, so that the pause itself has
    // to save the money.
    wait(0.5);
    away(1);
    EXPECT_TRUE(survivesAKill());

    wait(0.5);
    const std::string money = string("gamescore");
    quit();
    EXPECT_EQ(string("gamescore"), money);
}

TEST_F(Saving, DamagedValueStopsTheLaunchAndIsLeftAsItWas) {
    quit();
    set("reputationPrice3", "-");
    // A lone minus sign is damage in territoriesPrice7 but allowed in reputationPrice3, which
    // holds one from the start and still launches at the end.
    const Values cases{
        {"territoriesPrice7", ""},
        {"territoriesPrice7", "-"},
        {"territoriesPrice7", "12a"},
        {"territoriesPrice7", "1e6"},
        {"territoriesPrice7", " 5"},
        {"didtutorialfinish", "yes"},
        {"runonlyonce", "1"},
        {"firsttime2nd", ""},
        {"territoriesLevel1", "999999999999"},
        {"operationsLevel28", 2147483647},
        {"territoriesLevel0", "-2147483647"},
        {"territoriesPrice0", "-1000000"},
        {"earnedvalue", "-5"},
        {"reputationPrice3", "-80"},
    };
    for (const auto& [key, damage] : cases) {
        SCOPED_TRACE(key);
        const auto sound = get(key);
        set(key, damage);
        // Taken with the damage in place, to prove that the refused launch writes nothing, not
        // even a repair.
        const engine::SavedValues before = keys();
        ASSERT_THAT([this] { launch(); },
                    ThrowsMessage<engine::SaveError>(AllOf(HasSubstr(key), HasSubstr("start afresh"))));
        EXPECT_FALSE(running());
        EXPECT_EQ(keys(), before);
        set(key, sound);
    }
    EXPECT_NO_THROW(launch());
}

using AbsurdSave = GameTest;

TEST_F(AbsurdSave, CountersStopAtTheirLimits) {
    constexpr int most = std::numeric_limits<int>::max();
    // Taking a price of the lowest int from 10 bongs would go past the highest int, so the total
    // stops there. Both dealers are unlocked and affordable, so only their full counts can keep
    // the money at 100000.
    start({{"wildcards", most},
           {"StudentClick", most},
           {"JunkieClick", most},
           {"reputationlock1", 1},
           {"gamescore", "100000"},
           {"totalbongs", 10},
           {"bongPriceValue5", std::numeric_limits<int>::min()}});
    for (const char* handler :
         {"fbicard5pcsclick", "PowerOfBosssGirl", "BongMenuYesClick", "StudentClick", "JunkieClick"}) {
        call(handler);
    }
    EXPECT_EQ(number("wildcards"), most);
    EXPECT_EQ(number("totalbongs"), most);
    EXPECT_EQ(string("reputationPrice0"), "380");
    EXPECT_EQ(string("gamescore"), "100000");
}

TEST_F(AbsurdSave, MoneyOfAnyLengthIsDrawnAndKept) {
    const ScratchFolder folder;
    start({{"gamescore", zeros(100'000)}});
    EXPECT_NO_THROW(shot(folder / "rich.png"));
    tap();
    // EXPECT_EQ would print both numbers, of 100,001 digits each, on a failure.
    EXPECT_TRUE(string("gamescore") == zeros(99'999) + "1");
}

TEST(SaveFile, ThatIsNoDatabaseOrIsInUseStopsTheLaunch) {
    const ScratchFolder folder;
    PlayedGame game({.save = folder.write("save.db", "These are my holiday notes.")});
    EXPECT_THAT([&] { game.launch(); }, ThrowsMessage<engine::SaveError>(HasSubstr("save.db")));
    EXPECT_EQ(contentsOf(folder / "save.db"), "These are my holiday notes.");

    // The same game can launch once the bad file is gone, and it then holds the new file against
    // the second.
    std::filesystem::remove(folder / "save.db");
    game.launch();
    PlayedGame second({.save = folder / "save.db"});
    EXPECT_THAT([&] { second.launch(); }, ThrowsMessage<engine::SaveError>(HasSubstr("another copy")));
}

TEST(SaveFile, ThatIsDeletedOrReplacedWhileTheGameRunsCannotBeSavedTo) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "deleted");
        const ScratchFolder folder;
        const std::filesystem::path file = folder / "save.db";
        PlayedGame game({.save = file});
        game.start();
        game.tap();
        if (replaced) {
            // A file is found at the path again, so the game has to notice that it is not the one
            // it opened.
            std::filesystem::rename(folder.write("synced.db", ""), file);
        } else {
            std::filesystem::remove(file);
        }
        game.tap();
        EXPECT_TRUE(game.shown("saveWarning"));
        EXPECT_EQ(game.text("saveWarningCause"), "it has been moved or deleted");
        EXPECT_THAT([&] { game.quit(); }, ThrowsMessage<std::runtime_error>(HasSubstr("could not be saved")));
    }
}

/// How far down the screen a node's box begins and ends, in pixels.
float topOf(const engine::Node& node) {
    // A node's own y runs upwards from its middle while pixels run downwards, so the top edge is
    // at plus half the height.
    return playtest::pixelOf(node, {0, node.size().y / 2}).y;
}
float bottomOf(const engine::Node& node) {
    return playtest::pixelOf(node, {0, -node.size().y / 2}).y;
}

class SaveWarningOnScreen : public testing::TestWithParam<engine::Vec2> {};

TEST_P(SaveWarningOnScreen, LeavesTheTopOfTheMainScreenAndOfAPanelInSight) {
    const ScratchFolder folder;
    PlayedGame game({.save = folder / "save.db", .screen = GetParam()});
    game.start({{"purchasednoads", 0}});
    game.wait(0.6);
    game.press("adClose");
    std::filesystem::remove(folder / "save.db");
    game.tap();
    game.wait(0.1);
    ASSERT_TRUE(game.shown("saveWarning"));
    ASSERT_TRUE(game.shown("adBanner"));

    // All of them lie within the warning's width.
    const float warningEnds = bottomOf(game.object("saveWarning"));
    EXPECT_LT(warningEnds, topOf(*game.object("gameLevelLabel").parent())) << "the star";
    EXPECT_LT(warningEnds, topOf(*game.object("levelIndicator").parent())) << "the level bar";
    EXPECT_LT(warningEnds, topOf(game.object("gameScoreLabel"))) << "the cash";

    game.press("TeritoryClick");
    game.wait(0.5);
    const std::vector<engine::Button*> buttons = game.app().stage().buttons();
    // The close button sits directly on the panel's sheet, so its parent gives the box to measure.
    // The panel has to be open by now, or there is no such button to find.
    const engine::Node& sheet = *(*std::ranges::find(buttons, "TeritoryClose", &engine::Button::handler))->parent();
    EXPECT_LT(warningEnds, topOf(sheet)) << "the panel";
    EXPECT_THROW(game.quit(), std::runtime_error);
}

// Whole sizes give names such as 540x960. A fraction would put a dot into the name, which
// GoogleTest does not accept.
INSTANTIATE_TEST_SUITE_P(Screens, SaveWarningOnScreen,
                         testing::Values(engine::Vec2{540, 960}, engine::Vec2{768, 1024}, engine::Vec2{1280, 720}),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

struct FillingDisk : platform::SqliteSave {
    bool full = false;
    int commits = 0;

    void commit(const engine::SaveChanges& changes) override {
        // Throws before the base class writes, so a failed commit stores nothing and is not
        // counted.
        if (full) throw engine::SaveError("It cannot be written.", "the disk is full");
        SqliteSave::commit(changes);
        ++commits;
    }
};

struct KeptLog : engine::Log {
    std::vector<std::string> lines;

    void write(Level /*level*/, std::string_view message) override { lines.emplace_back(message); }
};

/// A launch whose disk and wall clock are in the test's hands.
class Mishap : public testing::Test {
protected:
    // Sixty of these frames come to 1.00002 seconds, just enough to reach the next regular save.
    void runFrames(int count) {
        while (count-- > 0) app.frame(now += 16667us);
    }
    bool warns() { return app.stage().directory().get("saveWarning").visible(); }

    FillingDisk disk;
    KeptLog log;
    playtest::VirtualPhone phone;
    engine::Timestamp now{std::chrono::years{55}};
    // Declared last because its construction uses the members above, which also have to outlive
    // it.
    app::App app{{disk, phone, phone, log, app::defaultSettings(), {1080, 1920}, 1}, now};
};

TEST_F(Mishap, FullDiskWarnsKeepsTheChangesAndTriesAgain) {
    disk.full = true;
    app.call("tutorial2CloseClick");
    EXPECT_TRUE(warns());
    runFrames(200);
    EXPECT_TRUE(warns());
    // 200 frames are more than three seconds, yet the lasting failure is logged only once.
    EXPECT_THAT(log.lines, testing::ElementsAre("It cannot be written."));
    EXPECT_EQ(app.stage().directory().get<engine::Label>("saveWarningCause").text(), "the disk is full");
    EXPECT_FALSE(app.quit());
    EXPECT_FALSE(disk.load().contains("didtutorialfinish"));

    disk.full = false;
    runFrames(60);
    EXPECT_FALSE(warns());
    EXPECT_TRUE(disk.load().contains("didtutorialfinish"));
    EXPECT_EQ(disk.load(), app.prefs().all());
}

TEST_F(Mishap, FramesThatMakeUpAStallTakeAllItsClicksAndCommitOnce) {
    using Kind = engine::Input::Event::Kind;
    for (const char* handler : {"tutorialCloseClick", "tutorial2CloseClick"}) app.call(handler);
    app.prefs().put("tutorialHand", 1);
    for (int click = 0; click < 25; ++click) {
        for (const Kind kind : {Kind::Down, Kind::Up}) app.stage().input().post({kind});
    }
    // Leaves out the commits made by the setup above.
    disk.commits = 0;
    now += 500ms;
    // Thirty frames share one time, as after a stall of 500 ms. All but the last are told that
    // another is due, and together they may commit only once.
    for (int due = 30; due > 0; --due) app.frame(now, due > 1);
    EXPECT_EQ(phone.timesPlayed["weedclick"], 25);
    EXPECT_EQ(disk.commits, 1);
}

TEST_F(Mishap, JumpOfTheWallClockOfOverFiveSecondsIsTimeAway) {
    const auto countdownAfter = [this](std::chrono::seconds jump) {
        app.frame(now += jump);
        return std::get<std::int64_t>(*app.prefs().find("customizewatchadtimer"));
    };
    // Five seconds is not yet over the limit and takes nothing off the countdown. The next jump
    // takes off 600, and a clock set back by 100 seconds puts those back on.
    EXPECT_EQ(countdownAfter(5s), 3600);
    EXPECT_EQ(countdownAfter(600s), 3000);
    EXPECT_EQ(countdownAfter(-100s), 3100);
}

TEST_F(Mishap, SleepIsOnePauseEvenIfTheFocusComesBeforeTheNextFrame) {
    const auto visits = [this] { return std::get<std::int64_t>(*app.prefs().find("specialdealoffer")); };
    // The focus and the long gap before the next frame both point to time away, but the visit may
    // be counted only once.
    app.focus(now += 600s);
    runFrames(1);
    EXPECT_EQ(visits(), 2);

    app.pause(now);
    app.resume(now += 600s);
    runFrames(1);
    EXPECT_EQ(visits(), 3);
}

} // namespace
