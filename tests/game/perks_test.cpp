/*
 * Checks the prestige menu, where perks are bought with bongs: when it becomes available, what a
 * level costs and changes, and which purchases are refused. A perk's handler selects it and opens
 * a dialog, and BongMenuYesClick then buys what is selected. Bought levels show in the saved keys,
 * in the perk's own row and in the prices and incomes elsewhere.
 */
#include "game/game_test.h"

#include <fmt/core.h>

#include <array>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Perks = GameTest;

TEST_F(Perks, TheMenuComesWithTheFirstPrestige) {
    start({{"gamescore", zeros(12)}});
    wait(0.3);
    EXPECT_FALSE(canPress("PersitageClick"));

    pressAll({"promtAtBongPopup", "restart35Click", "ResetYesClick", "resetgamepopUpClose"});
    wait(0.3);
    press("PersitageClick");
    EXPECT_EQ(text("prestigelevelLabelflower"), "YOUR PRESTiGE LEVEL2");
    EXPECT_EQ(text("bongTotalValueLabel"), "10");
    EXPECT_EQ(text("PrestigeLevelPercent[0]"), "+ 0%");
}

TEST_F(Perks, TheBongsOfAllMilestonesBuyEveryLevelAndNoMore) {
    const std::array perks{"FriendsWithTheBoss",           "BudFarmersClub",   "WeedLegalization",      "HighDemand",
                           "GoodRelationshipWithTheGangs", "PowerOfBosssGirl", "FriendsInTheGovernment"};
    // Seven perks at 5 + 10 + 15 + 20 = 50 each take exactly 350, so the balance must end at 0.
    start({{"firstRestart", 1}, {"totalbongs", 350}});
    wait(0.3);
    press("PersitageClick");
    for (int perk = 0; perk < 7; ++perk) {
        SCOPED_TRACE(perks[perk]);
        for (int level = 1; level <= 4; ++level) {
            press(perks[perk]);
            EXPECT_EQ(text("bongmenupicevalue"), std::to_string(5 * level));
            press("BongMenuYesClick");
            EXPECT_EQ(number(fmt::format("bongBarValue{}", perk)), level);
            EXPECT_EQ(text(element("PrestigePrice", perk)), std::to_string(5 * level + 5));
            EXPECT_EQ(text(element("PrestigeLevelPercent", perk)),
                      fmt::format("{} {}%", perk < 4 ? '+' : '-', 5 * level));
            EXPECT_EQ(look(element("PrestigeBar", perk)).scale.x, 35 * level);
        }
        // At level 4 a perk is full and its handler opens no dialog, although its price label has
        // moved on to 25.
        press(perks[perk]);
        EXPECT_FALSE(shown("bongmenupopup"));
    }
    EXPECT_EQ(text("bongTotalValueLabel"), "0");
    EXPECT_EQ(text("weedPerClickLabel"), "=W 1 + 20%");
    EXPECT_EQ(text("territoryLabel"), "=W 0 / Sec + 20%");
    wait(0.3);
    EXPECT_THAT(shownOf("PrestigepriceObjects"), IsEmpty());
}

TEST_F(Perks, ADiscountRepricesEachRowAtItsPresentLevel) {
    // 15 bongs buy the first level of three perks, at 5 each. Some rows start above level 0, so a
    // price that fell back to the first level's would show.
    start({{"firstRestart", 1},
           {"totalbongs", 15},
           {"territoriesLevel0", "3"},
           {"operationsLevel0", "1"},
           {"JunkieClick", 2}});
    wait(0.3);
    press("PersitageClick");
    for (const char* perk : {"GoodRelationshipWithTheGangs", "PowerOfBosssGirl", "FriendsInTheGovernment"}) {
        pressAll({perk, "BongMenuYesClick"});
    }
    EXPECT_EQ(string("territoriesPrice0"), "608");
    EXPECT_EQ(string("reputationPrice0"), "380");
    EXPECT_EQ(string("reputationPrice1"), "29830");
    EXPECT_EQ(string("operationsPrice0"), "760");
}

TEST_F(Perks, TooFewBongsOnlyBlinkThePriceTag) {
    start({{"firstRestart", 1}, {"totalbongs", 4}});
    wait(0.3);
    pressAll({"PersitageClick", "HighDemand"});
    EXPECT_FALSE(shown("bongmenupopup"));
    // The highlight comes on and the price tag goes off; 0.3 seconds later the tag is back.
    EXPECT_THAT(shownOf("PrestigeTransperntBox"), ElementsAre(3));
    EXPECT_FALSE(shown("PrestigepriceObjects[3]"));
    wait(0.3);
    EXPECT_TRUE(shown("PrestigepriceObjects[3]"));
}

TEST_F(Perks, YesBuysOnlyThePerkSelectedLastAndOnlyOnce) {
    start({{"totalbongs", 50}});
    call("PersitageClick");
    press("FriendsWithTheBoss");
    EXPECT_THAT(buttons(), ElementsAre("BongMenuNoClick", "BongMenuYesClick"));
    // The dialog leaves just its own two buttons in reach, so HighDemand is called rather than
    // pressed. It replaces the first choice, and the first yes uses it up: 50 - 5 = 45, with
    // nothing taken by the second.
    for (const char* handler : {"HighDemand", "BongMenuYesClick", "BongMenuYesClick"}) call(handler);

    EXPECT_EQ(number("bongBarValue0"), 0);
    EXPECT_EQ(number("bongBarValue3"), 1);
    EXPECT_EQ(number("totalbongs"), 45);
}

TEST_F(Perks, YesBuysNothingThatWasDeclinedIsUnaffordableOrIsMaxed) {
    start({{"totalbongs", 5}});
    for (const char* handler : {"HighDemand", "BongMenuNoClick", "BongMenuYesClick"}) call(handler);
    EXPECT_EQ(number("totalbongs"), 5);

    // The balance drops between the choice and the yes, so yes has to look at it again.
    call("HighDemand");
    set("totalbongs", 4);
    call("BongMenuYesClick");
    EXPECT_EQ(number("totalbongs"), 4);

    set("totalbongs", 5);
    // Likewise the perk becomes full after it was chosen: yes takes no bongs but still closes the
    // dialog.
    call("HighDemand");
    set("bongBarValue3", 4);
    call("BongMenuYesClick");
    EXPECT_EQ(number("totalbongs"), 5);
    EXPECT_FALSE(shown("bongmenupopup"));
}

} // namespace
