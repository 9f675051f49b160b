/*
 * Checks paying to skip a task: the skip button of a slot asks a question, and only Yes takes the
 * money and records the task. What a slot offers is looked up again at Yes, so the tests change
 * the money or the tasks while the question is open. Comparing all saved keys before and after
 * shows that a refused skip leaves no trace.
 */
#include "game/mission_test.h"

namespace {

/// Every skip costs 1500.
class TaskSkipsTest : public MissionTest {
protected:
    void ask(int slot) { press(fmt::format("mission{}SkipPopupClick", slot)); }
    void confirm(int slot) { press(fmt::format("mission{}SkipPopupYesClick", slot)); }

    // Leaves the question open with exactly the price of one skip in hand, so a charge brings the
    // money to 0.
    void openQuestion(int mission, int slot) {
        startOn(mission, {{"gamescore", "1500"}});
        press("missionsClick");
        ask(slot);
    }
};

TEST_F(TaskSkipsTest, ThreeSkipsAtOnePriceFinishAMission) {
    startOn(5, {{"gamescore", "4500"}});
    wait(4);
    press("missionsClick");
    struct Skip {
        int slot;
        const char *task, *moneyLeft;
    };
    // The slots are taken out of order to show that they do not depend on each other, and 4500
    // pays for exactly three skips.
    for (const auto& [slot, task, moneyLeft] : {Skip{2, "Replace Plastic Body with\nPaper Body", "=W 3,000"},
                                                {3, "Get a Local Hippy Reputation", "=W 1,500"},
                                                {1, "Click 300 times in 5 minutes", "=W 0"}}) {
        ask(slot);
        EXPECT_EQ(text(fmt::format("mission{}SkipLabel", slot)), "1.50K");
        confirm(slot);
        EXPECT_TRUE(done(5, slot));
        EXPECT_EQ(toast(), task);
        EXPECT_EQ(text("gameScoreLabel"), moneyLeft);
        // Slots count from 1 but the buttons from 0, so slot 2 belongs to missionSkipBtn[1].
        EXPECT_FALSE(shown(fmt::format("missionSkipBtn[{}]", slot - 1)));
    }
    claimReward();
    EXPECT_EQ(number("completedmission5"), 1);
}

TEST_F(TaskSkipsTest, NoChangesNothing) {
    openQuestion(1, 3);
    const auto before = keys();
    press("mission3SkipPopupNoClick");
    EXPECT_FALSE(shown("mission3SkipPopup"));
    EXPECT_EQ(keys(), before);
}

TEST_F(TaskSkipsTest, TooLittleMoneyOffersTheStoreAtYesAndAtTheSkipButton) {
    openQuestion(1, 1);
    set("gamescore", "1499");
    const auto before = keys();
    confirm(1);
    press("StorePopUPClose");
    ask(1);
    EXPECT_TRUE(shown("storePopUp"));
    EXPECT_FALSE(shown("mission1SkipPopup"));
    EXPECT_EQ(keys(), before);
}

TEST_F(TaskSkipsTest, IfTheTaskGetsDoneMeanwhileTheSkipFallsSilentlyOnTheNextMission) {
    openQuestion(1, 2);
    EXPECT_EQ(text("mission2SkipTask"), "Patience, no Clicks for 30 seconds");
    // The idle task is met after 30 seconds, and the rest lets its toast disappear before the
    // toast is checked below.
    wait(34);
    ASSERT_TRUE(done(1, 2));
    EXPECT_EQ(text("mission2SkipTask"), "Upgrade Moscow, Russia to level 5");
    confirm(2);
    EXPECT_TRUE(done(2, 2));
    // Mission 1 is not claimed yet, so the task of mission 2 is recorded and paid for without a
    // toast.
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(string("gamescore"), "0");
}

TEST_F(TaskSkipsTest, WithNoTaskLeftInTheSlotNothingIsCharged) {
    openQuestion(37, 1);
    // Recording the task behind the open question leaves the slot empty when Yes is pressed.
    record(37, 1);
    confirm(1);
    EXPECT_EQ(string("gamescore"), "1500");
    EXPECT_FALSE(shown("storePopUp"));
    EXPECT_FALSE(shown("missionSkipBtn[0]"));
}

TEST_F(TaskSkipsTest, ATaskThatItsOnceGuardHoldsOpenIsNotChargedFor) {
    openQuestion(5, 2);
    set("completed13", 1);
    const auto before = keys();
    confirm(2);
    EXPECT_EQ(keys(), before);
    EXPECT_EQ(toast(), "");
}

} // namespace
