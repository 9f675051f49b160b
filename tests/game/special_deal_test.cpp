/*
 * Checks when the special deal appears, what it promises and when it ends. The deal first comes up
 * by itself after enough visits, and from then on a button opens it again until its countdown runs
 * out. Tests that are not about the visits start from saved numbers that put the deal in the state
 * they need.
 */
#include "game/game_test.h"

namespace {

using testing::ElementsAre;
using SpecialDeal = GameTest;

// In seconds, the unit that away() takes.
constexpr double day = 24 * 60 * 60;

TEST_F(SpecialDeal, ComesByItselfOnTheThirdVisitAndPausesCountAsVisits) {
    start();
    quit();
    launch();
    EXPECT_FALSE(shown("specialDealPopup") || shown("specialDealObject"));

    relaunch();
    away(10);
    quit();
    launch();
    EXPECT_THAT(buttons(), ElementsAre("Deal1Click", "bestDealNoAutoClickerClick", "specialDealPopupClose"));

    quit();
    launch();
    EXPECT_FALSE(shown("specialDealPopup"));
    EXPECT_TRUE(canPress("specialDealPopupClick"));
}

TEST_F(SpecialDeal, AnnouncesTheCoinsOfThePlayersBand) {
    struct Case {
        std::string money;
        std::string first;
        std::string second;
    };
    // Both sides of a limit are tried: at 20000000000 the player still belongs to the first band,
    // and one coin more moves the offer from 6M and 1B to 600B and 1AA.
    const Case cases[] = {
        {"20000000000", "6M", "1B"},   {"20000000001", "600B", "1AA"}, {zeros(22), "600AA", "100AB"},
        {zeros(28), "600AC", "100AD"}, {zeros(29), "600AE", "100AF"},
    };
    start({{"specialdealofferonetime", 1}});
    for (const Case& each : cases) {
        set("gamescore", each.money);
        press("specialDealPopupClick");
        EXPECT_EQ(text("specialDeal1Deal1Label"), "Get\n" + each.first + "\nCoins");
        EXPECT_EQ(text("specialDeal1Deal2Label"), "Get\n" + each.second + "\nCoins");
        press("specialDealPopupClose");
    }
}

TEST_F(SpecialDeal, LastsThreeDaysFromItsFirstCloseAndComesOnlyOnce) {
    // With 2 saved, the popup is up as soon as the game starts, so no visits have to be played
    // first.
    start({{"specialdealoffer", 2}});
    press("specialDealPopupClose");
    wait(0.1);
    EXPECT_EQ(text("cdtr.deepskiffPopUpLabel"), "03:00:00:00");
    wait(1);
    // Closing the popup a second time must not start the three days again, so a second after the
    // first reading the label shows 02:23:59:59.
    pressAll({"specialDealPopupClick", "specialDealPopupClose"});
    wait(0.1);
    EXPECT_EQ(text("cdtr.deepskiffPopUpLabel"), "02:23:59:59");

    quit();
    // The countdown goes on while the game is not running: two days away leave 00:23:59:59.
    away(2 * day);
    launch();
    EXPECT_TRUE(shown("specialDealObject"));
    EXPECT_EQ(text("cdtr.deepskiffPopUpLabel"), "00:23:59:59");

    // The first of these days uses up the rest of the countdown. The others give the popup enough
    // visits to come back if they were still counted.
    for (int visit = 0; visit < 4; ++visit) {
        quit();
        away(day);
        launch();
        EXPECT_FALSE(shown("specialDealPopup") || shown("specialDealObject")) << visit;
    }
}

TEST_F(SpecialDeal, EveryPopupThatADealOpensCanBeAnsweredAndTheDealGoesOn) {
    start({{"specialdealoffer", 2}});
    pressAll({"specialDealPopupClose", "specialDealPopupClick", "Deal1Click", "commonThanksPopupClick",
              "specialDealPopUpThanksClose", "autoclickerOkayClick"});
    EXPECT_EQ(number("autoclicker"), 1);
    EXPECT_TRUE(canPress("specialDealPopupClick"));
}

} // namespace
