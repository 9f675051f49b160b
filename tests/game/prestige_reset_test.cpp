/*
 * Restarts the game through its handlers and compares the saved keys before and after. The
 * expected state is built apart from the game: a table of dealer rows and a few loops give the
 * values a new run starts with, and the tests add what should survive on top. The fixture can
 * flood the registry's keys with a marker value and read or fill the mission task flags. A claimed
 * milestone does not restart the run twice, so a test that restarts again uses another button or
 * clears the claim first.
 */
#include "game/game_test.h"

#include <fmt/core.h>

#include <array>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Lt;

// A row's place in the table is the number its keys end in, so the rows must stay in order. The
// dealer's benefit is a short form such as 1K, while the other amounts are plain digits: zeros(5,
// "544") is 544 followed by five zeros.
struct Row {
    std::string dealer;
    std::string dealerBenefit;
    std::string dealerPrice;
    std::string growPlaceBenefit;
};

// clang-format off
const std::array<Row, 29> freshRows{{
    {"StudentClick",              "2",     "400",             "200"},
    {"JunkieClick",               "10",    "6280",            "1500"},
    {"LocalHippyClick",           "100",   "136000",          "7000"},
    {"InternClick",               "1K",    "2720000",         "6000"},
    {"RunnerClick",               "10K",   zeros(5, "544"),   "28000"},
    {"ThrusterClick",             "100K",  zeros(7, "108"),   "160000"},
    {"DeliveryBoyClick",          "1M",    zeros(8, "216"),   "600000"},
    {"CandymanClick",             "10M",   zeros(9, "432"),   "1200000"},
    {"PusherClick",               "100M",  zeros(10, "864"),  "3600000"},
    {"BagmanClick",               "1B",    zeros(11, "1728"), zeros(6, "56")},
    {"SchwagDealerClick",         "10B",   zeros(13, "345"),  zeros(8, "16")},
    {"StreetCornerSalesmanClick", "100B",  zeros(15, "69"),   zeros(10, "4")},
    {"EliteSalesmanClick",        "1T",    zeros(16, "138"),  zeros(10, "2")},
    {"FriendlyStrangerClick",     "10T",   zeros(17, "276"),  zeros(11, "24")},
    {"SmallTimeGrowerClick",      "100T",  zeros(18, "552"),  zeros(12, "12")},
    {"EliteGrowerClick",          "1AA",   zeros(21, "11"),   zeros(12, "12")},
    {"HustlerClick",              "10AA",  zeros(22, "22"),   zeros(13, "67")},
    {"EnterprenurClick",          "100AA", zeros(23, "44"),   zeros(14, "73")},
    {"VeteranClick",              "1AB",   zeros(24, "88"),   zeros(15, "12")},
    {"WeedConnoisseurClick",      "10AB",  zeros(25, "176"),  zeros(15, "67")},
    {"HighRollerClick",           "100AB", zeros(26, "352"),  zeros(16, "88")},
    {"ProfessionalClick",         "1AC",   zeros(27, "704"),  zeros(19, "22")},
    {"MainstreamSellerClick",     "10AC",  zeros(30, "36"),   zeros(21, "3")},
    {"DrugTraffickerClick",       "100AC", zeros(31, "4"),    zeros(20, "88")},
    {"DopePeddlerClick",          "1AD",   zeros(31, "8"),    zeros(19, "777")},
    {"FullTimeSupplierClick",     "10AD",  zeros(31, "12"),   zeros(21, "14")},
    {"KingpinClick",              "100AD", zeros(31, "16"),   zeros(23, "2")},
    {"DrugLordClick",             "1AE",   zeros(32, "9"),    zeros(23, "4")},
    {"DrugBaronClick",            "10AE",  zeros(33, "18"),   zeros(23, "6")},
}};
// clang-format on

/// All that the first milestone's restart writes, but for the raid marks and the cities' and grow places' prices.
engine::SavedValues freshRun() {
    engine::SavedValues fresh;
    const auto write = [&fresh](const char* family, int number, const engine::SavedValue& value) {
        fresh[family + std::to_string(number)] = value;
    };
    for (int index = 0; const Row& row : freshRows) {
        fresh[row.dealer] = 0;
        write("reputationBenifit", index, row.dealerBenefit);
        write("reputationPrice", index, row.dealerPrice);
        // Only the first dealer begins with this value at 1.
        write("reputationlock", index, index == 0 ? 1 : 0);
        write("operationsBenifit", index, row.growPlaceBenefit);
        for (const char* level : {"territoriesLevel", "operationsLevel", "reputationLevel"}) write(level, index, "0");
        ++index;
    }
    for (int level = 1; level <= 30; ++level) {
        for (const char* flag : {"mainonlyonelevel", "maincurrentlevel", "currentlevel"}) {
            write(flag, level, level == 1 ? 1 : 0);
        }
    }
    for (int step = 0; step <= 20; ++step) write("tempCustBtn", step, 0);
    for (int mark = 1; mark <= 5; ++mark) write("fbi", mark, 0);
    fresh.insert({
        {"gamescore", "0"},
        {"territorytotal", "0"},
        {"tatalreput", "1"},
        {"gamelevel", 1},
        {"levelindicate", "0"},
        {"belowPacketLabel", "Student"},
        {"viewforthenewuser", 1},
        {"sysString", "0"},
        {"totalhrs", "60"},
        {"totalcapacity", "100"},
        {"earnedvalue", "0"},
        {"firstRestart", 1},
        {"restart35Click", 1},
        {"restartYes35Click", 2},
    });
    return fresh;
}

class PrestigeReset : public GameTest {
protected:
    /// No time passes.
    void restart(int button = 35) {
        // The handlers are called without looking for their buttons, so no milestone has to be
        // reached and no popup opened first. The first asks the question, the second carries it
        // out and the last closes the popup.
        call(fmt::format("restart{}Click", button));
        call("ResetYesClick");
        call("resetgamepopUpClose");
    }

    /// Gives every key of the game a value that no restart writes.
    void markEveryKey() {
        using Form = engine::KeyRegistry::Form;
        // The marker has to suit the form of the key: the integer 7 where an integer is allowed,
        // otherwise the string.
        for (const auto& [name, form, most] : engine::KeyRegistry::entries()) {
            set(name, form == Form::Any || form == Form::Integer ? engine::SavedValue(7) : "7");
        }
    }

    /// The mission tasks whose once-guard is clear, by that guard's number.
    std::vector<int> openTasks() {
        std::vector<int> open;
        for (int task = 0; task < 111; ++task) {
            // Both flags must agree, so the list made from the guards speaks for the completed
            // flags too.
            EXPECT_EQ(number(doneKey(task)), number(guardKey(task))) << doneKey(task);
            if (number(guardKey(task)) == 0) open.push_back(task);
        }
        return open;
    }

    void completeEveryTask() {
        for (int task = 0; task < 111; ++task) set({{doneKey(task), 1}, {guardKey(task), 1}});
    }

private:
    // Three tasks make a mission and both numbers count from 1: task 4 is completedmission2task2,
    // while its guard is completed4.
    static std::string doneKey(int task) { return fmt::format("completedmission{}task{}", task / 3 + 1, task % 3 + 1); }
    static std::string guardKey(int task) { return fmt::format("completed{}", task); }
};

TEST_F(PrestigeReset, WipesTheRunAndKeepsEveryOtherKey) {
    start();
    markEveryKey();
    set({{"restart35Click", 0}, {"dontreset", 0}, {"autoclickerthree", 0}, {"bongBarValue5", 0}});
    set({{"bongPercentageValue4", 10}, {"bongPercentageValue6", 5}});
    auto expected = freshRun();
    // Both were marked with 7; this milestone adds 10 bongs and one level.
    expected.insert({{"totalbongs", 17}, {"prestigelevel", 8}});
    for (int row = 0; row < 29; ++row) {
        const auto key = [row](const char* family) { return family + std::to_string(row); };
        const auto times = [row](int amount) { return std::to_string(amount * (row + 1)); };
        set({{key("territoriesPriceBong"), times(80)},
             {key("operationsPriceBong"), times(400)},
             {key("doubleterritoriesBenifit"), times(2)}});
        // The bong prices come back with the percentages set above taken off: 10% off 80 is 72 and
        // 5% off 400 is 380. For row 1 that makes 144 and 760.
        expected.insert({{key("territoriesPrice"), times(72)},
                         {key("operationsPrice"), times(380)},
                         {key("territoriesBenifit"), times(2)}});
    }
    // merge adds only the keys that are not yet expected, so the computed values stay and the
    // others are expected to keep their mark. It has to run before the restart, while keys() still
    // gives the old values.
    expected.merge(keys());

    restart();

    for (const auto& [key, value] : expected) {
        // Raid marks are drawn at random, so here they need only differ from the marker.
        if (key.starts_with("fbiride")) {
            EXPECT_NE(get(key), value) << key;
        } else {
            EXPECT_EQ(get(key), value) << key;
        }
    }
    EXPECT_EQ(text("territoryLabel"), "=W 0 / Sec");
    EXPECT_EQ(text("weedPerClickLabel"), "=W 1");
    EXPECT_EQ(text("farmTotalCapacity"), "=W 0 / 100");
}

// Splits each mark into leading digits and a fixed run of zeros. For fbiride1 a number from 280 to
// 319 is followed by 15 zeros; the upper bound itself is left out.
TEST_F(PrestigeReset, DrawsEachRaidMarkFromItsOwnRange) {
    struct Mark {
        const char* key;
        int low;
        int high;
        std::size_t zeros;
    };
    const Mark marks[] = {
        {"fbiride1", 280, 320, 15},   {"fbiride2", 120, 130, 18},  {"fbiride3", 990, 1000, 21},
        {"fbiride4", 7500, 8000, 24}, {"fbiride5", 900, 1000, 30},
    };
    start();
    // The claim is cleared before each restart, or the later ones would do nothing and the first
    // draw would be checked 30 times.
    for (int run = 0; run < 30; ++run) {
        set("restart35Click", 0);
        restart();
        for (const Mark& mark : marks) {
            const std::string drawn = string(mark.key);
            const std::string leading = drawn.substr(0, drawn.size() - mark.zeros);
            EXPECT_EQ(drawn, zeros(mark.zeros, leading));
            EXPECT_THAT(std::stoi(leading), AllOf(Ge(mark.low), Lt(mark.high))) << mark.key;
        }
    }
}

TEST_F(PrestigeReset, KeepsTheDealerDiscountAndWhatTheStoreGranted) {
    start({{"bongBarValue5", 4}, {"bongPercentageValue5", 20}});
    // Read before the doubling, so that the check after the restart compares with the single
    // benefit.
    const std::string benefit = string("territoriesBenifit0");
    call("doubleMoneyPerSecondClick");
    call("unlockAllAccessoriesClick");
    restart();

    EXPECT_EQ(string("reputationPrice0"), "320");
    // 20% off 18 with 33 zeros is 14.4 with as many, that is 144 followed by 32.
    EXPECT_EQ(string("reputationPrice28"), zeros(32, "144"));
    EXPECT_EQ(std::stoi(string("territoriesBenifit0")), 2 * std::stoi(benefit));
    // A plain restart clears both of these flags, so a 1 shows that the store's grant was kept.
    EXPECT_EQ(number("currentlevel30"), 1);
    EXPECT_EQ(number("tempCustBtn17"), 1);
}

// Once missions have been claimed, the first restart clears both flags of 33 of the 111 tasks. The
// second has to use another button, since 35 is claimed by then.
TEST_F(PrestigeReset, OnlyTheFirstReopensTheTasksThatAskForUpgrades) {
    start();
    completeEveryTask();
    claimMissions(3);
    restart(35);
    EXPECT_THAT(openTasks(), ElementsAre(4, 7, 8, 9, 14, 23, 25, 28, 32, 35, 42, 47, 50, 52, 54, 57, 61, 64, 67, 71, 80,
                                         82, 85, 88, 92, 94, 95, 97, 100, 104, 106, 107, 109));

    completeEveryTask();
    restart(20);
    EXPECT_THAT(openTasks(), IsEmpty());
}

// The first restart uses up the reopening even with no mission claimed, so claims made after it
// change nothing. One check at the end covers both restarts, as nothing completes the tasks again
// in between.
TEST_F(PrestigeReset, WithNoMissionClaimedTheTasksAreNeverReopened) {
    start();
    completeEveryTask();
    restart(35);
    claimMissions(3);
    restart(20);
    EXPECT_THAT(openTasks(), IsEmpty());
}

TEST_F(PrestigeReset, EarningsSurviveSoARaidCanFollowAtOnce) {
    // These earnings lie past the first two marks, which are already spent. The restart clears the
    // spent flags but not FBIscore, and the newly drawn first and second marks are below it again:
    // at most 319 with 15 zeros and 129 with 18.
    start({{"FBIscore", zeros(21)}, {"fbi1", 1}, {"fbi2", 1}});
    wait(1);
    ASSERT_FALSE(shown("fbi"));
    restart();
    wait(0.3);
    EXPECT_TRUE(shown("fbi"));
}

} // namespace
