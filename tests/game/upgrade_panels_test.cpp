/*
 * Follows the three upgrade panels: which one is open, which rows are uncovered, and what their
 * labels and offers say. The tests seed the save, open a panel with its opener, and read what is
 * shown. Where a test writes new values while a panel is open, it presses that panel's tab again
 * before it looks. Rows are numbered from 0 to 28 in the save keys, but the arrays of covered rows
 * start later, which revealed() makes up for.
 */
#include "game/game_test.h"

#include <fmt/core.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UpgradePanelsTest : public GameTest {
protected:
    // The order is fixed by this list and not by which panel was opened first. Comparing the whole
    // list also proves that the other panels are closed.
    std::vector<std::string> openPanels() {
        std::vector<std::string> open;
        for (const char* panel : {"Territory", "Reputation", "Operations"}) {
            if (shown(panel)) open.emplace_back(panel);
        }
        return open;
    }

    void setLevels(std::string_view track, std::initializer_list<int> rows, const char* level) {
        for (const int row : rows) set(fmt::format("{}Level{}", track, row), level);
    }

    /// The rows on show from the first that can be covered. Each of the others must show its cover instead.
    std::vector<int> revealed(std::string_view panel) {
        // The arrays begin at the first row that can be covered, so the index is the row less that
        // number: row 28 is element 24 for Operations and element 25 for the other two.
        const bool growPlaces = panel == "Operations";
        const int first = growPlaces ? 4 : 3;
        std::vector<int> rows;
        for (int row = first; row <= 28; ++row) {
            const bool on = shown(fmt::format("{}NormalObject[{}]", panel, row - first));
            if (on) rows.push_back(row);
            // The last grow place is left out of the cover check, so this has to come after the
            // row is recorded and before the comparison.
            if (growPlaces && row == 28) break;
            EXPECT_NE(shown(fmt::format("{}QuestionObject[{}]", panel, row - first)), on) << "row " << row;
        }
        return rows;
    }
};

// With a panel open, the openers of the other two change nothing, whereas a tab swaps the panel at
// once.
TEST_F(UpgradePanelsTest, TabsSwitchPanelsWhileOpenersWaitForTheOpenOneToClose) {
    start();
    press("TeritoryClick");
    call("ReputationClick");
    call("OperationsClick");
    EXPECT_THAT(openPanels(), ElementsAre("Territory"));

    press("ReputationTabClick");
    EXPECT_THAT(openPanels(), ElementsAre("Reputation"));
    press("OperationsTabClick");
    EXPECT_THAT(openPanels(), ElementsAre("Operations"));
    pressAll({"TeritoryTabClick", "TeritoryClose"});
    EXPECT_THAT(openPanels(), IsEmpty());
}

// It does not matter how the last panel was reached: first it is by a tab, then by its own opener.
// A relaunch forgets it and the menu begins with Territory again.
TEST_F(UpgradePanelsTest, TheMenuButtonReopensTheLastPanelOfThisLaunch) {
    start();
    pressAll({"MenuClick", "ReputationTabClick", "ReputationClose", "MenuClick"});
    EXPECT_THAT(openPanels(), ElementsAre("Reputation"));
    pressAll({"ReputationClose", "OperationsClick", "OperationsClose", "MenuClick"});
    EXPECT_THAT(openPanels(), ElementsAre("Operations"));

    relaunch();
    press("MenuClick");
    EXPECT_THAT(openPanels(), ElementsAre("Territory"));
}

// Long figures are cut and not rounded, so 45678 reads 45.67K and not 45.68K, while a level of
// 1200 is written out. The price and benefit of the grow place are not seeded and show what a new
// save holds.
TEST_F(UpgradePanelsTest, RowsAreFilledFromTheSave) {
    start({{"territoriesPrice28", "1234567"},
           {"territoriesBenifit28", "45678"},
           {"territoriesLevel28", "1200"},
           {"operationsLevel1", "7"}});
    press("TeritoryClick");
    EXPECT_EQ(text("territoriesPrice[28]"), "1.23M");
    EXPECT_EQ(text("territoriesBenifit[28]"), "45.67K");
    EXPECT_EQ(text("territoriesLevel[28]"), "1200");

    press("OperationsTabClick");
    EXPECT_EQ(text("OperationsPrice[1]"), "1.20K");
    EXPECT_EQ(text("OperationsBenifit[1]"), "1.50K");
    EXPECT_EQ(text("OperationsLevel[1]"), "7");
}

TEST_F(UpgradePanelsTest, CitiesAppearOnceAllThreeBeforeThemReachLevelThree) {
    start({{"gamescore", "1600"}});
    setLevels("territories", {0, 1}, "5");
    // One city of the three is a level short, which must keep the whole next group covered.
    setLevels("territories", {2}, "2");
    press("TeritoryClick");
    EXPECT_THAT(revealed("Teritory"), IsEmpty());
    EXPECT_FALSE(canPress("HavanaCubaClick"));

    // The 1600 seeded above pays for exactly this purchase. It lifts row 2 from level 2 to 3, and
    // the next group appears without the tab being pressed again.
    press("LondonUnitedKingdomClick");
    EXPECT_THAT(revealed("Teritory"), ElementsAre(3, 4, 5));
    EXPECT_TRUE(canPress("HavanaCubaClick"));
    EXPECT_TRUE(shown("TerritoryCustmLabel"));

    // Each group is judged on its own, and the last takes the hint away.
    setLevels("territories", {4, 5, 24, 25, 26}, "3");
    // Rows 4 and 5 are at level 3 but row 3 is not, so 6 to 8 stay covered. Rows 24 to 26 uncover
    // the last group, which has only two rows, 27 and 28.
    press("TeritoryTabClick");
    EXPECT_THAT(revealed("Teritory"), ElementsAre(3, 4, 5, 27, 28));
    EXPECT_FALSE(shown("TerritoryCustmLabel"));
}

TEST_F(UpgradePanelsTest, DealersAppearOnceTheOneJustBeforeThemIsMaxed) {
    start();
    // Each of these levels uncovers the row after it: 2 gives 3, 3 gives 4 and 4 gives 5.
    setLevels("reputation", {2, 3, 4}, "3");
    press("ReputationClick");
    EXPECT_THAT(revealed("Reputation"), ElementsAre(3, 4, 5));
    EXPECT_TRUE(shown("ReputationCustmLabel"));

    // Row 26 alone brings both 27 and 28, so the last dealer does not wait for the one before it.
    setLevels("reputation", {26}, "3");
    press("ReputationTabClick");
    EXPECT_THAT(revealed("Reputation"), ElementsAre(3, 4, 5, 27, 28));
    EXPECT_FALSE(shown("ReputationCustmLabel"));
}

TEST_F(UpgradePanelsTest, GrowPlacesAppearInFours) {
    start();
    // Rows 0 to 3 uncover 4 to 7. Row 4 is left out on purpose, so the three maxed rows after it
    // must not uncover 8 to 11.
    setLevels("operations", {0, 1, 2, 3, 5, 6, 7}, "3");
    press("OperationsClick");
    EXPECT_THAT(revealed("Operations"), ElementsAre(4, 5, 6, 7));
    EXPECT_TRUE(shown("OperationsCustmLabel"));

    // The last group is a single row, 28, and uncovering it removes the hint although rows 8 to 27
    // are still covered.
    setLevels("operations", {24, 25, 26, 27}, "3");
    press("OperationsTabClick");
    EXPECT_THAT(revealed("Operations"), ElementsAre(4, 5, 6, 7, 28));
    EXPECT_FALSE(shown("OperationsCustmLabel"));
}

TEST_F(UpgradePanelsTest, ASaveWithoutTheRevealShowsEveryRowAndNoHint) {
    start({{"viewforthenewuser", 0}});
    press("TeritoryClick");
    // Rows 3 to 28 make 26. The check inside revealed() also makes sure that none of them still
    // shows its cover.
    EXPECT_EQ(revealed("Teritory").size(), 26);
    EXPECT_FALSE(shown("TerritoryCustmLabel"));
}

TEST_F(UpgradePanelsTest, TheDealersCashTileFollowsTheMoney) {
    start();
    press("ReputationClick");
    // The last two amounts differ only in their first digit, so the step from 200AC to 200AE must
    // lie between them.
    for (const auto& [money, label] : {std::pair{zeros(10, "2"), "Instant 2 MILLION"},
                                       {"20000000001", "Instant 200B"},
                                       {zeros(22, "2"), "Instant 200AA"},
                                       {zeros(28, "2"), "Instant 200AC"},
                                       {zeros(28, "3"), "Instant 200AE"}}) {
        set("gamescore", money);
        // The tile is compared only after the tab press, which comes after the money has been
        // written.
        press("ReputationTabClick");
        EXPECT_EQ(text("reputationCashBoost"), label);
    }
}

TEST_F(UpgradePanelsTest, TheOperationsPanelFollowsTheFarmsLockAndTheLifetimeClicker) {
    start({{"operationsunlock", 0}});
    press("OperationsClick");
    EXPECT_TRUE(shown("farmunlock"));
    EXPECT_FALSE(canPress("CarTrunkBlueberryHazeClick"));
    EXPECT_TRUE(shown("autoClickerForveriap"));
    EXPECT_FALSE(shown("farmproductioniap"));

    set({{"operationsunlock", 1}, {"autoclickerlifeonce", 1}});
    press("OperationsTabClick");
    EXPECT_FALSE(shown("farmunlock"));
    EXPECT_TRUE(canPress("CarTrunkBlueberryHazeClick"));
    EXPECT_FALSE(shown("autoClickerForveriap"));
    EXPECT_TRUE(shown("farmproductioniap"));
}

TEST_F(UpgradePanelsTest, TheOperationsPanelBringsAnInterstitialOnlyOverTwoMinutesAfterTheLast) {
    start({{"purchasednoads", 0}});
    wait(1);
    press("adClose");
    // Counted from the closing of the first advertisement, the opener comes at about 119 seconds,
    // which is too early. One more second of waiting brings the tab press beyond the two minutes.
    wait(119);
    press("OperationsClick");
    // An advertisement needs a moment to appear. Without this wait the check below could pass
    // merely by looking too soon.
    wait(1);
    EXPECT_FALSE(shown("adInterstitial"));
    press("OperationsTabClick");
    wait(1);
    EXPECT_TRUE(shown("adInterstitial"));
}

} // namespace
