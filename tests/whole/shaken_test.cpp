// A long run by hand, of so many actions from each of the three saves:
//     SHAKE_SEED=1000 SHAKE_ACTIONS=334000 build-sanitize/whole_tests --gtest_filter='*Shaken*'

#include "playtest/commands.h"
#include "support/scratch_folder.h"
#include "whole/career.h"
#include "whole/from_environment.h"
#include "whole/shaking.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

/// Each stretch starts from the save again, with the next seed, so that a failure's script stays short.
constexpr int actionsPerStretch = 1000;

constexpr std::array<engine::Vec2, 3> screens{{{1080, 1920}, {1080, 2400}, {768, 1024}}};

struct Start {
    const char* name;
    int missionsClaimed;
    bool restarted;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

Save playUpTo(const Start& start) {
    if (start.missionsClaimed == 0) return {};
    std::ostringstream script;
    Player player(script, {});
    Career career(player);
    if (start.restarted) career.restartForBongs();
    career.claimMissions(start.missionsClaimed);
    Save save = player.save();
    // The career's store offers have switched the advertisements off, and they are to be shaken too.
    save.keys.erase("purchasednoads");
    return save;
}

[[noreturn]] void shakeAndExit(const Save& save, std::uint32_t seed, const std::filesystem::path& scriptFile) {
    try {
        std::ofstream script(scriptFile);
        Player player(script, {.seed = seed, .screen = screens[seed % screens.size()]}, save);
        shake(player, seed, actionsPerStretch);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

class Shaken : public testing::TestWithParam<Start> {};

TEST_P(Shaken, NothingBreaksAndThePacketStillPays) {
    const Save save = playUpTo(GetParam());
    const ScratchFolder folder;
    const int firstSeed = fromEnvironment("SHAKE_SEED", 1);
    const int actions = fromEnvironment("SHAKE_ACTIONS", 3 * actionsPerStretch);

    for (int seed = firstSeed; (seed - firstSeed) * actionsPerStretch < actions; ++seed) {
        // In a process of its own, so that even a crash is reported with its script.
        ASSERT_EXIT(shakeAndExit(save, seed, folder / "script"), testing::ExitedWithCode(EXIT_SUCCESS), "")
            << fmt::format("It failed with SHAKE_SEED={}. This script repeats it:\n{}", seed,
                           contentsOf(folder / "script"));
    }
}

INSTANTIATE_TEST_SUITE_P(From, Shaken,
                         testing::Values(Start{"early", 0, false}, Start{"middle", 9, false}, Start{"late", 30, true}));

TEST(ShakingScript, RepeatsTheGameInPlaytest) {
    const playtest::Options options{.seed = 7};
    std::stringstream script;
    Player player(script, options, playUpTo({"second mission", 1, false}));
    shake(player, options.seed, actionsPerStretch);

    playtest::Playtest replay(options);
    std::ostringstream answers;
    EXPECT_TRUE(runScript(replay, script, answers));
    EXPECT_EQ(replay.keys(), player.save().keys);
}

} // namespace
