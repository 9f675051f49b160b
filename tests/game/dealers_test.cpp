/*
 * Buys dealer levels through the reputation panel and checks the row labels, the saved money and
 * the saved pay per tap after the purchases. The fixture turns scene labels into plain values:
 * row() gives three texts for one dealer, and highlighted() gives the rows whose box is active.
 * Each test writes the money first and opens the panel before it presses a dealer. Dealers open in
 * a chain, so a later one can be bought once the one before it is complete.
 */
#include "game/dealers/dealer_table.h"
#include "game/game_test.h"

#include <fmt/core.h>

namespace {

using testing::ElementsAre;

class DealersTest : public GameTest {
protected:
    /// Level, price and benefit as the panel shows them.
    std::vector<std::string> row(int index) {
        const auto part = [index](const char* name) { return fmt::format("reputation{}[{}]", name, index); };
        const bool locked = shown(part("Lock"));
        // A row shows either its lock or its benefit. Both at once, or neither, fails here,
        // whatever the calling test was about to compare.
        EXPECT_NE(shown(part("Benifit")), locked);
        return {text(part("Level")), text(part("Price")), locked ? "locked" : text(part("Benifit"))};
    }

    std::vector<int> highlighted() {
        std::vector<int> rows;
        for (int index = 0; index <= 28; ++index) {
            if (look(fmt::format("reputationTransperntBox[{}]", index)).active) rows.push_back(index);
        }
        return rows;
    }
};

TEST_F(DealersTest, TheStudentHasTwoPaidLevelsAndThenUnlocksTheJunkie) {
    start({{"gamescore", "1200"}});
    press("ReputationClick");
    // The student starts at level 1 without payment, and the 1200 covers exactly the two levels
    // left: 1200 - 400 = 800, then 800 - 800 = 0.
    EXPECT_THAT(row(0), ElementsAre("1", "400", "2\n /Click"));

    press("StudentClick");
    EXPECT_THAT(row(0), ElementsAre("2", "800", "5\n /Click"));
    EXPECT_THAT(row(1), ElementsAre("0", "6.28K", "locked"));
    EXPECT_THAT(highlighted(), ElementsAre(0));
    EXPECT_EQ(string("tatalreput"), "2");

    press("StudentClick");
    EXPECT_THAT(row(0), ElementsAre("3", "-", "Completed"));
    EXPECT_THAT(row(1), ElementsAre("0", "6.28K", "10\n /Click"));
    EXPECT_THAT(highlighted(), ElementsAre(1));
    // The key counts paid levels, so it is 2 while the label says 3. For the junkie, who starts at
    // 0, the two numbers agree.
    EXPECT_EQ(number("StudentClick"), 2);
    EXPECT_EQ(text("weedPerClickLabel"), "=W 5");

    press("ReputationClose");
    tap();
    // Both purchases emptied the purse, so the 5 is the pay of this one tap.
    EXPECT_EQ(string("gamescore"), "5");
}

TEST_F(DealersTest, ThreeLevelsCostOnceTwiceAndFiveTimesThePriceAndReplaceTheMoneyPerTap) {
    // The money is the exact sum of the three prices: 6280 + 12560 + 31400 = 50240. The 777 shows
    // that a purchase replaces the pay per tap, since adding would give 787 after the first level.
    start({{"gamescore", "50240"}, {"reputationlock1", 1}, {"tatalreput", "777"}, {"bongBarValue0", 2}});
    press("ReputationClick");
    struct After {
        const char *level, *price, *benefit, *perTap, *money;
    };
    for (const After& after : {After{"1", "12.56K", "20 + 10 % \n /Click", "10", "43960"},
                               {"2", "31.40K", "50 + 10 % \n /Click", "20", "31400"},
                               {"3", "-", "Completed", "50", "0"}}) {
        press("JunkieClick");
        EXPECT_THAT(row(1), ElementsAre(after.level, after.price, after.benefit));
        // The 10 % from the perk appears in the benefit label but stays out of the saved pay,
        // which is the plain 10, 20 or 50.
        EXPECT_EQ(string("tatalreput"), after.perTap);
        EXPECT_EQ(string("gamescore"), after.money);
    }
    EXPECT_EQ(number("JunkieClick"), 3);
    EXPECT_THAT(row(2), ElementsAre("0", "136K", "100 + 10 % \n /Click"));
    wait(0.3);
    EXPECT_EQ(text("bigneerLabel"), "Junkie");
}

TEST_F(DealersTest, ALockedMaxedOrDamagedDealerIgnoresItsButton) {
    // With a billion in hand, lack of money cannot be why a press does nothing.
    start({{"gamescore", zeros(9)}, {"reputationlock1", 1}, {"JunkieClick", -1}});
    pressAll({"ReputationClick", "StudentClick", "StudentClick"});
    const auto before = keys();
    // The three are in turn complete, damaged by the level of -1, and locked behind the junkie.
    // Such a press must not open the shortfall popup either.
    pressAll({"StudentClick", "JunkieClick", "LocalHippyClick"});
    EXPECT_EQ(keys(), before);
    EXPECT_FALSE(shown("storePopUp"));
}

TEST_F(DealersTest, TheWholeLadderCanBeClimbedToTheDrugBaron) {
    start({{"gamescore", zeros(36)}});
    press("ReputationClick");
    // The table has to list the dealers in the order in which they unlock. Three presses complete
    // each of them; the student needs two and ignores the third.
    for (const game::Dealer& dealer : game::dealerTable) {
        press(dealer.handler);
        if (dealer.title == "Mainstream Seller") {
            EXPECT_THAT(row(22), ElementsAre("1", "72.00AF", "20AC\n /Click"));
        }
        pressAll({dealer.handler, dealer.handler});
    }
    EXPECT_THAT(row(28), ElementsAre("3", "-", "Completed"));
    EXPECT_EQ(string("tatalreput"), "50000000000000000000000000000");
    EXPECT_EQ(string("belowPacketLabel"), "Drug Baron");
    EXPECT_THAT(highlighted(), testing::IsEmpty());
}

} // namespace
