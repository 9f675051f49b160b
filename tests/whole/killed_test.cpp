// A long run by hand:
//     KILLS=200 build/whole_tests --gtest_filter='Killed*'

#include "engine/random.h"
#include "playtest/playtest.h"
#include "support/desktop.h"
#include "whole/from_environment.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using engine::SavedValues;

constexpr std::int64_t startingMoney = 2'000'000'000'000; ///< Enough for the first restart.
constexpr std::int64_t startingIncome = 1000;
constexpr int purchases = 12; ///< Of Moscow, whose first level costs 80 and whose level n adds n a second.

constexpr std::int64_t incomeAt(std::int64_t level) {
    return startingIncome + level * (level + 1) / 2;
}

std::int64_t number(const SavedValues& keys, const std::string& key) {
    const auto found = keys.find(key);
    if (found == keys.end()) return 0;
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? std::stoll(*text) : std::get<std::int64_t>(found->second);
}

/// A pixel that is on the button both while its dialog pops in and after. The button is then pressed.
Desktop::Pixel locateAndPress(playtest::Playtest& game, std::string_view handler) {
    for (const engine::Button* button : game.app().stage().buttons()) {
        if (button->handler() != handler || !button->visible()) continue;
        const engine::Vec2 atFirst = playtest::pixelOf(*button);
        game.wait(0.5);
        const engine::Vec2 pixel = (atFirst + playtest::pixelOf(*button)) * 0.5F;
        game.press(handler);
        return {static_cast<int>(pixel.x), static_cast<int>(pixel.y)};
    }
    throw std::runtime_error(fmt::format("no visible button is bound to {}", handler));
}

/// The clicks that buy Moscow again and again and then restart, found by a rehearsal on the given save.
std::vector<Desktop::Pixel> rehearse(const fs::path& save) {
    playtest::Playtest game({.save = save, .screen = {Desktop::windowSize.x, Desktop::windowSize.y}});
    game.launch();
    std::vector clicks{locateAndPress(game, "TeritoryClick")};
    clicks.insert(clicks.end(), purchases, locateAndPress(game, "MoscowRussiaClick"));
    for (const char* handler : {"TeritoryClose", "promtAtBongPopup", "restart35Click", "ResetYesClick"}) {
        clicks.push_back(locateAndPress(game, handler));
    }
    return clicks;
}

void prepare(const fs::path& save) {
    playtest::Playtest game({.save = save});
    game.launch();
    for (const char* flag : {"didtutorialfinish", "purchasednoads", "operationsunlock", "missionIcon", "tutorialHand",
                             "specialdealofferonetime"}) {
        game.set(flag, 1);
    }
    game.set("gamescore", std::to_string(startingMoney));
    game.set("territorytotal", std::to_string(startingIncome));
    game.set("totalhrs", "260");
    game.quit();
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (std::size_t byte = at; byte < at + 4; ++byte) {
        number = number << 8U | static_cast<unsigned char>(bytes.at(byte));
    }
    return number;
}

// A kill loses what the next commit would have added. So what each commit added to the earnings shows the most that
// any kill could have lost, in game time, however slow the machine is. The log that the killed game left holds every
// commit: cut after one, it gives the save as that commit left it. The log has a header of 32 bytes, and then frames of
// a page each behind a header of 24, whose second word is not 0 where a commit ends and whose salts are the log's own.
std::int64_t mostEarnedInOneCommit(const fs::path& save) {
    const std::string log = contentsOf(fs::path(save) += "-wal");
    const std::size_t frame = 24 + bigEndian(log, 8);
    const fs::path then = fs::path(save) += "-then.db";
    const auto earnedBy = [&](std::size_t end) {
        fs::copy_file(save, then, fs::copy_options::overwrite_existing);
        std::ofstream(fs::path(then) += "-wal", std::ios::binary) << log.substr(0, end);
        return std::stoll(savedText(then, "FBIscore"));
    };

    std::int64_t most = 0;
    std::int64_t earned = earnedBy(0);
    for (std::size_t end = 32 + frame; end <= log.size() && log.compare(end - frame + 8, 8, log, 16, 8) == 0;
         end += frame) {
        if (bigEndian(log, end - frame + 4) == 0) continue;
        const std::int64_t next = earnedBy(end);
        most = std::max(most, next - earned);
        earned = next;
    }
    return most;
}

void expectWholePurchases(const SavedValues& keys) {
    const std::int64_t level = number(keys, "territoriesLevel0");
    const std::int64_t nextPrice = std::int64_t{80} << level;
    EXPECT_EQ(number(keys, "gamescore"), startingMoney + number(keys, "FBIscore") - (nextPrice - 80));
    EXPECT_EQ(number(keys, "territoriesPrice0"), nextPrice);
    EXPECT_EQ(number(keys, "territoriesBenifit0"), level + 1);
    EXPECT_EQ(number(keys, "territorytotal"), incomeAt(level));
    EXPECT_EQ(number(keys, "completedmission2task2"), level >= 5 ? 1 : 0);
    EXPECT_EQ(number(keys, "totalhrs"), 260);
    EXPECT_EQ(number(keys, "totalbongs"), 0);
    EXPECT_EQ(number(keys, "prestigelevel"), 1);
}

void expectWholeRestart(const SavedValues& keys) {
    EXPECT_EQ(number(keys, "gamescore"), number(keys, "levelindicate")) << "only what was tapped for since";
    EXPECT_EQ(number(keys, "territoriesLevel0"), 0);
    EXPECT_EQ(number(keys, "territoriesPrice0"), 80);
    EXPECT_EQ(number(keys, "territoriesBenifit0"), 1);
    EXPECT_EQ(number(keys, "territorytotal"), 0);
    EXPECT_EQ(number(keys, "totalhrs"), 60);
    EXPECT_EQ(number(keys, "totalbongs"), 10);
    EXPECT_EQ(number(keys, "prestigelevel"), 2);
}

/// A key that reaches a value on the way. Waiting for one, and then a little longer, spreads the kills over the whole
/// way on a machine of any speed.
struct Landmark {
    std::string key;
    int value;
    int mostMillisecondsAfter;
};

Landmark landmarkFor(int kill, engine::Random& random) {
    switch (kill % 3) {
    case 0: return {"territoriesLevel0", random.range(1, purchases / 2), 200};
    case 1: return {"restartYes35Click", 1, 500};
    default: return {"restart35Click", 1, 20};
    }
}

void playAndKill(const Desktop& desktop, const fs::path& save, const std::vector<Desktop::Pixel>& clicks,
                 const Landmark& landmark, engine::Random& random) {
    const auto reached = [&](const std::string& key, int value) {
        return std::atoll(savedText(save, key).c_str()) >= value;
    };
    const auto restarted = [&] { return reached("restart35Click", 1); };

    Process game = desktop.startGame(save);
    const std::string window = desktop.awaitWindow();
    ASSERT_TRUE(eventually([&] { return reached("FBIscore", 1); })) << "income is saved with no press to prompt it";
    Process clicker = desktop.click(window, clicks);
    ASSERT_TRUE(eventually([&] { return reached(landmark.key, landmark.value) || restarted(); })) << game.errors();
    std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, landmark.mostMillisecondsAfter * 1000)));
    game.signal(SIGKILL);
    ASSERT_EQ(game.wait(), -SIGKILL) << game.errors();
}

TEST(Killed, NoPurchaseOrRestartIsHalfSavedAndAtMostASecondIsLost) {
    const ScratchFolder folder;
    prepare(folder / "prepared.db");
    fs::copy(folder / "prepared.db", folder / "rehearsal.db");
    const std::vector<Desktop::Pixel> clicks = rehearse(folder / "rehearsal.db");

    engine::Random random(std::random_device{}());
    for (int kill = 0; kill < fromEnvironment("KILLS", 3) && !HasFailure(); ++kill) {
        const fs::path save = folder / fmt::format("killed{}.db", kill);
        fs::copy(folder / "prepared.db", save);
        // A desktop of its own, or a button that the last clicker left held down would swallow the first click.
        ASSERT_NO_FATAL_FAILURE(playAndKill(Desktop(), save, clicks, landmarkFor(kill, random), random));

        const std::int64_t mostEarned = mostEarnedInOneCommit(save);
        playtest::Playtest reopened({.save = save});
        const SavedValues keys = reopened.keys();
        const bool restarted = number(keys, "restart35Click") == 1;
        if (restarted) {
            expectWholeRestart(keys);
        } else {
            expectWholePurchases(keys);
        }
        EXPECT_LT(mostEarned, 2 * startingIncome);
        EXPECT_NO_THROW(reopened.launch());
        fmt::print("kill {}: Moscow at level {}{}\n", kill + 1, number(keys, "territoriesLevel0"),
                   restarted ? ", restarted" : "");
    }
}

} // namespace
