/*
 * Checks the store window, whose tabs hold the leaderboard, settings and store pages, together
 * with the ways into it and the badge that calls for a visit. The offers depend on the band the
 * player's cash falls in; passing 20000000000 enters the second one. The badge and the offer
 * labels both have to follow that change, the badge once and the labels while they are on screen.
 */
#include "game/game_test.h"

namespace {

using testing::ElementsAre;
using StoreWindow = GameTest;

TEST_F(StoreWindow, EachTabShowsItsOwnPageAndLook) {
    struct Tab {
        std::string handler;
        std::string name;
    };
    const Tab tabs[] = {
        {"leaderboardTabClick", "leaderboard"}, {"RankingTabClick", "setting"}, {"StoreTabClick", "store"}};
    start();
    press("StoreClick");
    for (const Tab& pressed : tabs) {
        SCOPED_TRACE(pressed.handler);
        press(pressed.handler);
        for (const Tab& tab : tabs) {
            // Both loops run over the same array by reference, so equal addresses mean the same
            // tab.
            const bool selected = &tab == &pressed;
            EXPECT_EQ(shown(tab.name + "Scroll"), selected);
            EXPECT_EQ(shown(tab.name + "TabUp"), selected);
            EXPECT_EQ(shown(tab.name + "TabDown"), !selected);
        }
    }
}

TEST_F(StoreWindow, NoOpenerActsWhileAnotherPanelIsOpen) {
    start();
    call("MoreGames");
    for (const char* opener : {"StoreClick", "RankingClick", "CustomizeClick", "specialDealPopupClick",
                               "promtAtBongPopup", "PersitageClick"}) {
        // Runs the handler itself, so the test does not depend on whether the open panel covers
        // the button.
        call(opener);
    }
    for (const char* panel : {"store", "customization", "specialDealPopup", "presstigePopUP", "bongPrestiage"}) {
        EXPECT_FALSE(shown(panel)) << panel;
    }
}

TEST_F(StoreWindow, APlayerShortOfMoneyIsLedToTheStorePage) {
    start();
    // Opening the settings first leaves the window on that page. Accepting the offer later must
    // therefore also change the page, or cashBoostClick could not be pressed.
    pressAll({"RankingClick", "StoreClose", "TeritoryClick", "MoscowRussiaClick", "StorePopUPClose"});
    EXPECT_TRUE(shown("Territory"));

    pressAll({"MoscowRussiaClick", "StorePopUPClick"});
    EXPECT_TRUE(canPress("cashBoostClick"));
    EXPECT_FALSE(shown("Territory"));
}

TEST_F(StoreWindow, TheBadgeLightsOnceForEachBandAboveTheFirst) {
    start({{"gamescore", zeros(10, "2")}});
    wait(7);
    EXPECT_FALSE(shown("storeNofificationIcon"));

    set("gamescore", "20000000001");
    // The same wait as after the visit below, where the band is unchanged and the badge must stay
    // dark.
    wait(6);
    EXPECT_TRUE(shown("storeNofificationIcon"));
    pressAll({"StoreClick", "storeNofificationIconPopupClose", "StoreClose"});
    wait(6);
    EXPECT_FALSE(shown("storeNofificationIcon"));
}

TEST_F(StoreWindow, EachOpeningAcknowledgesTheHighestPendingBadge) {
    // A saved 1 stands for a badge still pending, and 2 for one that was acknowledged.
    start({{"firsttime2", 1}, {"firsttime3", 1}});
    const auto badges = [this] { return std::vector{number("firsttime2"), number("firsttime3")}; };
    // Reaching the store page through the settings and a tab acknowledges nothing; only StoreClick
    // does.
    pressAll({"RankingClick", "StoreTabClick", "StoreClose"});
    EXPECT_THAT(badges(), ElementsAre(1, 1));
    pressAll({"StoreClick", "storeNofificationIconPopupClose", "StoreClose"});
    EXPECT_THAT(badges(), ElementsAre(1, 2));
    pressAll({"StoreClick", "storeNofificationIconPopupClose", "StoreClose"});
    EXPECT_THAT(badges(), ElementsAre(2, 2));
    press("StoreClick");
    EXPECT_FALSE(shown("storeNofificationIconPopup"));
}

TEST_F(StoreWindow, ALabelThatIsShowingFollowsTheCashIntoTheNextBand) {
    const struct {
        const char *opener, *label, *before, *after;
    } cases[]{
        {"StoreClick", "storeSuperCrazyBoost", "Instant 10 BILLION", "Instant 10AA"},
        {"ReputationClick", "reputationCashBoost", "Instant 2 MILLION", "Instant 200B"},
        {"specialDealPopupClick", "specialDeal1Deal2Label", "Get\n1B\nCoins", "Get\n1AA\nCoins"},
    };
    for (const auto& [opener, label, before, after] : cases) {
        PlayedGame game;
        // The cash starts on the last amount of the first band, and territorytotal gives the
        // income that carries it over. Without income the loop below would not end.
        game.start({{"gamescore", zeros(10, "2")}, {"territorytotal", "1"}, {"specialdealofferonetime", 1}});
        game.press(opener);
        EXPECT_EQ(game.text(label), before);
        while (game.string("gamescore") == zeros(10, "2")) game.wait(1.0 / 60);
        EXPECT_EQ(game.text(label), after);
    }
}

} // namespace
