/*
 * Opens the prestige popup with set amounts of money and checks which milestone it offers, what a
 * claim pays and what it leaves alone. A claim goes either through a question answered with yes,
 * which restarts the run, or through cheat death, which keeps it. Claims and open questions lie in
 * saved keys, so the tests can put them in place with set and read the outcome back. After a
 * change of money the popup is closed and opened again before it is checked.
 */
#include "game/core/keys.h"
#include "game/game_test.h"

#include <fmt/core.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Prestige = GameTest;

// The same name serves as the button's handler and as the saved key that turns 1 once the
// milestone is claimed.
std::string milestone(int button) {
    return fmt::format("restart{}Click", button);
}

TEST_F(Prestige, EachMilestonePaysItsBongsFromItsTargetOnUntilAllAreClaimed) {
    struct Case {
        int button;
        std::size_t targetZeros;
        std::string target;
        int bongs;
    };
    // The rows follow the order in which the milestones are offered, since each claim makes way
    // for the next.
    const Case cases[] = {
        {35, 12, "1.00T", 10},  {20, 15, "1.00AA", 15}, {5, 18, "1.00AB", 20},  {26, 21, "1.00AC", 25},
        {11, 24, "1.00AD", 30}, {32, 27, "1.00AE", 40}, {17, 30, "1.00AF", 45}, {2, 33, "1.00AG", 50},
        {23, 36, "1.00AH", 55}, {1, 38, "100AH", 60},
    };
    start();
    for (int level = 1; const Case& each : cases) {
        SCOPED_TRACE(each.target);
        set("gamescore", std::string(each.targetZeros, '9'));
        // As many nines as the target has zeros are one short of it: 999,999,999,999 against
        // 1.00T.
        press("promtAtBongPopup");
        EXPECT_EQ(text("prestigelevelLabel"), fmt::format("YOUR PRESTIGE LEVEL {}", level++));
        EXPECT_EQ(text("targetpresstigeLabel"), "=W " + each.target);
        EXPECT_EQ(text("bongsYouget"), std::to_string(each.bongs));
        EXPECT_THAT(buttons(), ElementsAre("presstigePopUPClose"));
        EXPECT_TRUE(shown("restartGameDactive") && shown("CheatBtnDeactive"));

        set("gamescore", zeros(each.targetZeros));
        pressAll({"presstigePopUPClose", "promtAtBongPopup"});
        EXPECT_EQ(text("currentpresstigeLabel"), "YOU HAVE CURRENTLY EARNED =W " + each.target);
        EXPECT_THAT(buttons(), ElementsAre("CheatDeathClick", "presstigePopUPClose", milestone(each.button)));

        const auto bongs = number("totalbongs");
        pressAll({milestone(each.button), "ResetYesClick"});
        EXPECT_EQ(number("totalbongs"), bongs + each.bongs);
        EXPECT_EQ(number(milestone(each.button)), 1);
        EXPECT_EQ(text("BongsEarnedLabel"), std::to_string(each.bongs));
        EXPECT_EQ(text("gameScoreLabel"), "=W 0");
        press("resetgamepopUpClose");
    }

    press("promtAtBongPopup");
    EXPECT_THAT(buttons(), ElementsAre("prestigeCompletePopupClose"));
    press("prestigeCompletePopupClose");
    EXPECT_FALSE(shown("presstigePopUP"));
}

TEST_F(Prestige, MoneyPastAMilestoneSkipsItUntilTheLastIsClaimed) {
    struct Case {
        std::string money;
        std::vector<int> newlyClaimed;
        std::string target;
        std::vector<int> restartButtons;
    };
    // Claims add up from row to row. 1.00T is passed at ten times its target: 13 nines still get
    // it, while 1 followed by 13 zeros moves on to 1.00AA. The last milestone, 100AH, is still
    // offered at a hundred times its target, and once it is claimed the popup goes back to the
    // skipped ones. The shown element's number is the button's less one, so 34 belongs to button
    // 35.
    const Case cases[] = {
        {std::string(13, '9'), {}, "=W 1.00T", {34}},
        {zeros(13), {}, "=W 1.00AA", {}},
        {zeros(37), {}, "=W 100AH", {}},
        {"-1", {}, "=W 100AH", {}},
        {zeros(40), {}, "=W 100AH", {0}},
        {zeros(40), {1}, "=W 1.00AH", {22}},
        {zeros(40), {23, 2, 17, 32, 11, 26, 5, 20}, "=W 1.00T", {34}},
    };
    start();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.money);
        // Set in the game itself, since no save holds the negative amount.
        app().prefs().set(game::keys::gamescore, engine::Amount(each.money, 10));
        for (const int button : each.newlyClaimed) set(milestone(button), 1);
        press("promtAtBongPopup");
        EXPECT_EQ(text("targetpresstigeLabel"), each.target);
        EXPECT_EQ(shownOf("restartGameActive"), each.restartButtons);
        press("presstigePopUPClose");
    }
}

TEST_F(Prestige, NoKeepsTheRunAndClearsEveryQuestion) {
    // The value left for button 20 lets the test see that No clears the other questions too.
    start({{"gamescore", zeros(12)}, {"restartYes20Click", 2}});
    pressAll({"promtAtBongPopup", "restart35Click"});
    EXPECT_EQ(number("restartYes35Click"), 1);
    EXPECT_THAT(buttons(), ElementsAre("ResetNoClick", "ResetYesClick"));

    press("ResetNoClick");
    EXPECT_EQ(number("restartYes35Click"), 0);
    EXPECT_EQ(number("restartYes20Click"), 0);
    EXPECT_EQ(string("gamescore"), zeros(12));
    EXPECT_TRUE(canPress("restart35Click"));
}

TEST_F(Prestige, AQuestionLeftOpenByAnEarlierLaunchIsNotCarriedOutWithTheNewOne) {
    start({{"gamescore", zeros(18)}});
    pressAll({"promtAtBongPopup", "restart5Click"});
    relaunch();
    set("gamescore", zeros(24));
    pressAll({"promtAtBongPopup", "restart11Click", "ResetYesClick"});

    // Carrying out both questions would pay 20 and 30 bongs and reach level 3.
    EXPECT_EQ(number("totalbongs"), 30);
    EXPECT_EQ(number("prestigelevel"), 2);
    EXPECT_EQ(number("restart5Click"), 0);
}

TEST_F(Prestige, CheatDeathClaimsTheMilestoneAndKeepsTheRun) {
    start({{"gamescore", zeros(15)}});
    set("purchasednoads", 0);
    call("promtAtBongPopup");
    // The snapshot is taken with the popup already open, so anything saved by opening it is not
    // counted as a change made by the claim.
    auto expected = keys();
    call("CheatDeathClick");

    expected["restart20Click"] = 1;
    expected["totalbongs"] = 15;
    expected["prestigelevel"] = 2;
    expected["firstRestart"] = 1;
    expected["purchasednoads"] = 1;
    // Comparing all the keys also proves that the money and the rest of the run are untouched.
    EXPECT_EQ(keys(), expected);
    EXPECT_EQ(text("BongsEarnedCheatDeathLabel"), "15");
    press("resetgamepopCheatUpClose");
    EXPECT_FALSE(shown("presstigePopUP"));
}

TEST_F(Prestige, AClaimedMilestoneIsNeverPaidAgain) {
    start({{"gamescore", zeros(12)}});
    pressAll({"promtAtBongPopup", "CheatDeathClick", "resetgamepopCheatUpClose"});
    // Calling the handlers gets past the closed popup, so the refusal has to come from the
    // handlers themselves.
    for (const char* handler : {"CheatDeathClick", "restart35Click", "ResetYesClick"}) call(handler);

    EXPECT_EQ(number("totalbongs"), 10);
    EXPECT_EQ(number("prestigelevel"), 2);
    EXPECT_EQ(string("gamescore"), zeros(12));
    EXPECT_FALSE(shown("resetgameCheatdeathpopUp") || shown("resetgamepopUp"));
}

TEST_F(Prestige, CheatDeathWithNothingToGrantDoesNothing) {
    start();
    press("promtAtBongPopup");
    ASSERT_THAT(shownOf("restartGameActive"), IsEmpty());
    set("purchasednoads", 0);
    // With purchasednoads at 0, a grant would show up as a difference from this snapshot.
    const auto before = keys();
    call("CheatDeathClick");

    EXPECT_EQ(keys(), before);
    EXPECT_THAT(buttons(), ElementsAre("presstigePopUPClose"));
}

} // namespace
