#include "game/dealers/dealer_table.h"
#include "game/game_test.h"

#include <fmt/core.h>

namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class MigrationsTest : public GameTest {
protected:
    /// Launches a save that has had every migration before the one of this number.
    void startBefore(int migration, Values values = {}) {
        if (running()) quit();
        start();
        quit();
        for (int pending = migration; pending <= 6; ++pending) set(fmt::format("firsttime{}nd", pending), std::nullopt);
        set(values);
        launch();
    }

    std::vector<std::string> keysSet(std::string_view prefix) {
        std::vector<std::string> names;
        for (const auto& [name, value] : keys()) {
            if (name.starts_with(prefix) && value == engine::SavedValue(1)) names.push_back(name);
        }
        return names;
    }
};

TEST_F(MigrationsTest, ANewGameHasThemAllBehindItAndNoTaskDone) {
    launch();
    EXPECT_THAT(keysSet("firsttime"),
                UnorderedElementsAre("firsttime2nd", "firsttime3nd", "firsttime4nd", "firsttime5nd", "firsttime6nd"));
    EXPECT_THAT(keysSet("completed"), IsEmpty());
}

TEST_F(MigrationsTest, ASaveGetsOnlyThoseItHasNotHad) {
    // For the second to the sixth in turn: a key that it writes, with an older value and with its own.
    struct Trace {
        const char* key;
        engine::SavedValue old, migrated;
    };
    const std::vector<Trace> traces{{"totalbongs", 9, 0},
                                    {"customizewatchadtimer", 9, 3600},
                                    {"doubleterritoriesBenifit28", "9", "9160000000000000000"},
                                    {"FBIscore", "9", "0"},
                                    {"missionindicator", 2, 0}};
    start({{"gamescore", "1234"}, {"territoriesBenifit28", "55"}});
    for (int first = 2; first <= 7; ++first) {
        SCOPED_TRACE(fmt::format("from before migration {}", first));
        for (int migration = 2; const Trace& trace : traces) {
            set(trace.key, trace.old);
            set(fmt::format("firsttime{}nd", migration), migration < first ? 1 : 0);
            ++migration;
        }
        relaunch();
        for (int migration = 2; const Trace& trace : traces) {
            EXPECT_EQ(get(trace.key), migration++ < first ? trace.old : trace.migrated) << trace.key;
        }
        EXPECT_EQ(keysSet("firsttime").size(), 5);
        EXPECT_EQ(string("gamescore"), "1234");
        EXPECT_EQ(string("territoriesBenifit28"), "55");
    }
}

TEST_F(MigrationsTest, TheSecondSetsUpPrestigeAndKeepsThePricesThatWereReached) {
    startBefore(2, {{"bongPriceValue6", 0},
                    {"bongPercentageValue0", 10},
                    {"bongBarValue5", 2},
                    {"prestigelevel", 0},
                    {"territoriesPriceBong28", "0"},
                    {"operationsPriceBong2", "0"},
                    {"territoriesPrice0", "640"},
                    {"sysStringSpecialfood", "0"}});
    EXPECT_EQ(number("bongPriceValue6"), 5);
    EXPECT_EQ(number("bongPercentageValue0"), 0);
    EXPECT_EQ(number("bongBarValue5"), 0);
    EXPECT_EQ(number("prestigelevel"), 1);
    EXPECT_EQ(string("territoriesPriceBong28"), "330000000000000000000000");
    EXPECT_EQ(string("operationsPriceBong2"), "780");
    EXPECT_EQ(string("territoriesPrice0"), "640");
    EXPECT_EQ(string("sysStringSpecialfood"), string("sysString"));
}

TEST_F(MigrationsTest, AnOldSaveThatLacksTheLaterKeysGetsThem) {
    start();
    quit();
    const auto seeded = keys();
    std::vector<std::string> lacking;
    for (const auto& [name, value] : seeded) {
        for (const char* part : {"firsttime", "bong", "Bong", "prestigelevel", "doubleterritories", "FBIscore"}) {
            if (name.find(part) != std::string::npos) lacking.push_back(name);
        }
    }
    for (const std::string& name : lacking) set(name, std::nullopt);
    launch();
    for (const std::string& name : lacking) EXPECT_EQ(get(name), seeded.at(name)) << name;
}

TEST_F(MigrationsTest, TheSecondPricesEachDealerByThePurchasesMade) {
    struct Case {
        int purchases;
        const char *student, *junkie;
    };
    for (const auto& [purchases, student, junkie] : {Case{0, "400", "6280"},
                                                     {1, "800", "12560"},
                                                     {2, "-", "31400"},
                                                     {3, "400", "-"},
                                                     {4, "400", "6280"},
                                                     {-1, "400", "6280"}}) {
        startBefore(2, {{"StudentClick", purchases},
                        {"JunkieClick", purchases},
                        {"reputationPrice0", "1"},
                        {"reputationPrice1", "1"}});
        EXPECT_EQ(string("reputationPrice0"), student) << purchases;
        EXPECT_EQ(string("reputationPrice1"), junkie) << purchases;
    }
}

TEST_F(MigrationsTest, TheThirdStartsThePackagingHourAndPassesTheStepsAlreadyUnlocked) {
    startBefore(3, {{"customizewatchadtimer", 0},
                    {"sysStringcustomizewatchad", "0"},
                    {"currentlevel3", 1},
                    {"currentlevel7", 1},
                    {"currentlevel8", 1},
                    {"currentlevel25", 1}});
    EXPECT_THAT(keysSet("tempCustBtn"), UnorderedElementsAre("tempCustBtn0", "tempCustBtn4", "tempCustBtn17"));
    wait(2.5);
    EXPECT_EQ(number("customizewatchadtimer"), 3598);
}

TEST_F(MigrationsTest, TheSixthCreditsEarlierPurchasesWithoutAToast) {
    startBefore(6, {{"territoriesLevel0", "7"},
                    {"territoriesLevel1", "4"},
                    {"territoriesLevel25", "1"},
                    {"operationsLevel8", "1"},
                    {"operationsLevel20", "9"},
                    {"LocalHippyClick", 1},
                    {"EliteGrowerClick", 2},
                    {"HighRollerClick", 3}});
    EXPECT_THAT(keysSet("completed"),
                UnorderedElementsAre("completedmission2task2", "completed4", "completedmission5task3", "completed14",
                                     "completedmission8task3", "completed23", "completedmission28task2", "completed82",
                                     "completedmission30task2", "completed88"));
    EXPECT_FALSE(shown("missionPopup"));
}

TEST_F(MigrationsTest, TheSixthCreditsThirtyThreeTasksAtMost) {
    start();
    for (const auto& [name, value] : keys()) {
        if (name.starts_with("territoriesLevel") || name.starts_with("operationsLevel")) set(name, "12");
    }
    for (const game::Dealer& dealer : game::dealerTable) set(std::string(dealer.handler), 3);
    set("firsttime6nd", 0);
    relaunch();
    EXPECT_EQ(keysSet("completedmission").size(), 33);
}

TEST_F(MigrationsTest, ASaveThatHasRestartedGetsThePerkMenuOnce) {
    start();
    EXPECT_EQ(get("firstRestart"), std::nullopt);
    EXPECT_EQ(get("cheatdeathCheck"), std::nullopt);

    set("restart36Click", 1);
    relaunch();
    wait(0.5);
    EXPECT_TRUE(shown("bongMenu"));
    EXPECT_EQ(number("cheatdeathCheck"), 1);

    set("firstRestart", 0);
    relaunch();
    EXPECT_EQ(number("firstRestart"), 0);
}

} // namespace
