/*
 * Takes raids through their steps: a mark reached by the earnings, a notice with a countdown, the
 * choice among five cards and the settling of the one drawn. FBIscore is measured against the
 * fbiride marks, and a trackfbi key remembers the drawn card, so a test can either pass a mark or
 * launch straight into a card. Several tests relaunch or compare the saved keys, since an open
 * raid must outlive the launch while a settled one must not return.
 */
#include "game/game_test.h"

#include <fmt/core.h>

#include <set>

namespace {

using testing::ElementsAre;

class Raids : public GameTest {
protected:
    /// Launches into a raid whose card has been drawn.
    void showCard(int card, const std::string& money, int wildcards = 0) {
        if (!running()) start();
        set({{fmt::format("trackfbi{}", card), 1}, {"gamescore", money}, {"wildcards", wildcards}});
        // The launch picks the raid up from the saved keys, so they have to be set before it.
        relaunch();
    }

    // Earnings equal to the mark are enough, and the wait gives the game time to notice them.
    void passMark(int mark) {
        set("FBIscore", string(fmt::format("fbiride{}", mark)));
        wait(0.3);
    }

    void dismissNotice() {
        wait(2);
        press("FBIwaitPopUpClick");
    }

    // Numbers 0 to 4 are the five places and 5 is the drawn card, whose picture is named by its
    // number.
    std::string picture(int card) { return look(element("fbicards", card)).sprite.value(); }
};

TEST_F(Raids, StartOverAnyPanelWhenTheEarningsReachAMark) {
    start({{"fbiride1", "5000"}, {"FBIscore", "4999"}});
    press("StoreClick");
    wait(1);
    EXPECT_FALSE(shown("fbi"));

    passMark(1);
    dismissNotice();
    EXPECT_THAT(buttons(),
                ElementsAre("fbicard1click", "fbicard2click", "fbicard3click", "fbicard4click", "fbicard5click"));
}

TEST_F(Raids, MarksPassedTogetherAreSpentOnOneRaid) {
    start();
    passMark(2);
    // The second mark lies above the first, so reaching it spends both.
    EXPECT_THAT((std::vector{number("fbi1"), number("fbi2"), number("fbi3")}), ElementsAre(1, 1, 0));
    dismissNotice();
    wait(1);
    EXPECT_FALSE(shown("FBIwaitPopUp"));
}

TEST_F(Raids, AnOfferHoldsThemOffUntilTheNextTap) {
    start();
    pressAll({"StoreClick", "cashBoostClick", "commonThanksPopupClick", "StoreClose"});
    passMark(1);
    EXPECT_FALSE(shown("fbi"));
    // The mark is still pending: the earnings are not set again before the second check.
    tap();
    wait(0.3);
    EXPECT_TRUE(shown("fbi"));
}

TEST_F(Raids, TheNoticeCountsTwoSecondsEachTimeBeforeItsButtonWorks) {
    start();
    // The second round shows that the count begins at two again. The button works after 2.1
    // seconds but not after 1.9.
    for (int raid = 0; raid < 2; ++raid) {
        call("tempFBI");
        wait(0.9);
        EXPECT_EQ(text("FBIwaitPopUp.timerlabel"), "2");
        wait(1);
        EXPECT_EQ(text("FBIwaitPopUp.timerlabel"), "1");
        EXPECT_THAT(buttons(), ElementsAre());
        wait(0.2);
        press("FBIwaitPopUpClick");
    }
}

TEST_F(Raids, TheNoticeShownAgainMidCountKeepsItsLabelForTheFirstSecond) {
    start();
    call("tempFBI");
    wait(1.1);
    call("FBIwaitPopUpClick");
    wait(0.1);
    // The new count runs two seconds from this showing, so the button works 2.1 seconds after it.
    // The label still has the 1 of the first count at 0.9 seconds and reads 2 when the button is
    // pressed.
    call("tempFBI");
    wait(0.9);
    EXPECT_EQ(text("FBIwaitPopUp.timerlabel"), "1");
    EXPECT_THAT(buttons(), ElementsAre());
    wait(1.2);
    EXPECT_EQ(text("FBIwaitPopUp.timerlabel"), "2");
    press("FBIwaitPopUpClick");
}

TEST_F(Raids, OneCardCanDrawAnyNumberWhoseFaceShowsInItsOwnPlace) {
    start();
    std::set<std::string> drawn;
    // If the five numbers are equally likely, 60 raids miss one of them less than once in 100,000
    // runs.
    for (int raid = 0; raid < 60; ++raid) {
        call("tempFBI");
        call("fbicard1click");
        const std::string face = picture(5);
        for (int card = 0; card < 5; ++card) {
            // Card 1 is the one touched each time, yet a drawn 3 shows in the third place and the
            // other four keep their backs.
            EXPECT_EQ(picture(card), std::to_string(card + 1) == face ? face : "seperate_fbi_card");
        }
        drawn.insert(face);
    }
    EXPECT_THAT(drawn, ElementsAre("1", "2", "3", "4", "5"));
}

TEST_F(Raids, APenaltyIsPaidInMoneyOrInWildcards) {
    struct Case {
        int card;
        std::string penalty;
        std::string left; ///< Of 9999.
        int wildcards;
    };
    // For card 1, 9999 less 3000 is a penalty of 6999, which the label cuts to 6.99K rather than
    // rounding up.
    const Case cases[] = {{1, "6.99K", "3000", 5}, {4, "1.99K", "8000", 2}, {5, "3.99K", "6000", 3}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.card);
        showCard(each.card, "9999");
        EXPECT_EQ(text("redLabel"), "Pay Penalty  " + each.penalty);
        EXPECT_EQ(text("greenLabel"), fmt::format("Pay {} x Wildcard", each.wildcards));
        press("fbicardRedBtnclick");
        EXPECT_THAT(buttons(), ElementsAre("RedOkayClick"));
        press("RedOkayClick");
        EXPECT_EQ(string("gamescore"), each.left);
        EXPECT_FALSE(shown("fbi"));

        showCard(each.card, "9999", each.wildcards);
        pressAll({"fbicardGreenBtnclick", "greenOkayClick"});
        EXPECT_EQ(string("gamescore"), "9999");
        EXPECT_EQ(number("wildcards"), 0);
        EXPECT_FALSE(shown("fbi"));
    }
}

TEST_F(Raids, TooFewWildcardsLeadToTheShopAndBack) {
    showCard(1, "1000", 4);
    set("purchasednoads", 0);
    pressAll({"fbicardGreenBtnclick", "fbicard5pcsclick"});
    // Card 1 costs 5 wildcards and there are 4. Buying 5 makes 9, buying 20 more makes 29, and the
    // payment leaves 24.
    EXPECT_EQ(text("wildcardLabel"), "X 9");
    EXPECT_EQ(number("purchasednoads"), 1);
    pressAll({"fbicard20pcsclick", "fbicardgobackclick", "fbicardGreenBtnclick"});
    EXPECT_EQ(text("wildcardLabel"), "X 24");
    EXPECT_TRUE(shown("fbiGreen"));
}

TEST_F(Raids, TheBonusIsAQuarterOfTheMoneyAtThePress) {
    showCard(2, "1000");
    EXPECT_EQ(text("greenLabel"), "+25% =w250");
    EXPECT_EQ(text("fbiclaimRewardlabel"), "Claim 25% Bonus\n =W 250");
    EXPECT_FALSE(shown("fbiRedBtn"));
    call("fbicardRedBtnclick");

    set("gamescore", "1203");
    // The bonus is worked out afresh from 1203: a quarter is 300.75, cut to 300, which gives 1503.
    // It counts towards the level but not towards the next raid.
    pressAll({"fbicardGreenBtnclick", "greenOkayClaimClick"});
    EXPECT_EQ(text("gameScoreLabel"), "=W 1,503");
    EXPECT_EQ(string("levelindicate"), "300");
    EXPECT_EQ(string("FBIscore"), "0");
    EXPECT_FALSE(shown("fbi"));
}

TEST_F(Raids, TheThirdCardLetsThePlayerGo) {
    showCard(3, "1000");
    EXPECT_EQ(text("greenLabel"), "You Are Free to Go");
    EXPECT_FALSE(shown("fbiRedBtn"));
    press("fbicardGreenBtnclick");
    EXPECT_FALSE(shown("fbi"));
    EXPECT_EQ(string("gamescore"), "1000");
}

TEST_F(Raids, OneThatIsResolvedNeitherChargesNorPaysAgainNorComesBack) {
    const std::pair<int, const char*> resolutions[] = {{1, "fbicardRedBtnclick"},
                                                       {1, "fbicardGreenBtnclick"},
                                                       {2, "fbicardGreenBtnclick"},
                                                       {3, "fbicardGreenBtnclick"}};
    for (const auto& [card, button] : resolutions) {
        SCOPED_TRACE(fmt::format("card {}, {}", card, button));
        // With 20 wildcards a second payment could be afforded, so it would show in the keys.
        showCard(card, "1000", 20);
        press(button);
        const auto resolved = keys();
        call("fbicardRedBtnclick");
        call("fbicardGreenBtnclick");
        EXPECT_EQ(keys(), resolved);

        relaunch();
        EXPECT_FALSE(shown("fbi"));
    }
}

TEST_F(Raids, OneLeftAtAnyStepComesBackAfterARelaunch) {
    start();
    passMark(1);
    relaunch();
    EXPECT_TRUE(shown("FBIwaitPopUp"));

    dismissNotice();
    relaunch();
    // Leaving before a card is chosen brings back the notice, not the cards.
    dismissNotice();
    press("fbicard3click");
    const std::string face = picture(5);

    // A card cannot be escaped by stopping the game dead either.
    kill();
    launch();
    EXPECT_EQ(picture(5), face);
    press("fbicardwildCardclick");
    EXPECT_TRUE(shown("fbiScene3"));

    // A relaunch from the wildcard shop leads back to the card, with the same face.
    relaunch();
    EXPECT_EQ(picture(5), face);
    EXPECT_TRUE(canPress("fbicardGreenBtnclick"));
}

TEST_F(Raids, AMarkPassedWhileACardIsOnShowTurnsTheCardsOverAgain) {
    showCard(4, "1000");
    passMark(1);
    EXPECT_TRUE(shown("fbiScene1"));
    EXPECT_FALSE(shown("fbiScene2"));
    // Place 3 is where card 4 lay face up.
    EXPECT_EQ(picture(3), "seperate_fbi_card");
}

} // namespace
