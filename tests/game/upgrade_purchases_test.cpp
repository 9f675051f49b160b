#include "game/game_test.h"

#include <fmt/core.h>

#include <cmath>

namespace {

using testing::ElementsAre;

class UpgradePurchasesTest : public GameTest {
protected:
    std::vector<int> highlighted(std::string_view track) {
        std::vector<int> rows;
        for (int row = 0; row <= 28; ++row) {
            if (shown(fmt::format("{}TransperntBox[{}]", track, row))) rows.push_back(row);
        }
        return rows;
    }

    std::size_t cashEffects() { return object("myobjectpos5").children().size(); }

    /// The amounts of a family of keys, row by row. They may be too large for an integer.
    std::vector<long double> amounts(std::string_view family) {
        std::vector<long double> rows;
        for (int row = 0; row <= 28; ++row) rows.push_back(std::stold(string(fmt::format("{}{}", family, row))));
        return rows;
    }

    /// Answers whatever the tutorial, the advertisements and the farm's unlocking put in the way.
    void earnByTapping(int money) {
        for (int taps = 0; std::stoi(string("gamescore")) < money; ++taps) {
            ASSERT_LT(taps, money) << "taps no longer pay";
            tap();
            for (const char* answer :
                 {"tutorial1CloseClick", "tutorial2CloseClick", "adClose", "farmUnlockclose", "tutoria3CloseClick"}) {
                if (canPress(answer)) press(answer);
            }
        }
    }
};

TEST_F(UpgradePurchasesTest, ANewPlayerBuysACityADealerAndAGrowPlaceAndCollectsTheFarm) {
    launch();
    press("tutorialCloseClick");
    earnByTapping(880);

    pressAll({"TeritoryClick", "MoscowRussiaClick", "ReputationTabClick", "StudentClick", "OperationsTabClick",
              "CarTrunkBlueberryHazeClick", "OperationsClose"});
    EXPECT_EQ(text("territoryLabel"), "=W 1 / Sec");
    EXPECT_EQ(text("weedPerClickLabel"), "=W 2");

    away(600);
    press("FarmClick");
    EXPECT_EQ(text("farmTotalHours"), "=W 260/Hr");
    EXPECT_EQ(text("farmTotalCapacity"), "=W 40 / 100");
    const int before = std::stoi(string("gamescore"));
    press("collectFarmClick");
    // The city may have paid its second meanwhile.
    EXPECT_THAT(std::stoi(string("gamescore")) - before, testing::AnyOf(40, 41));
    EXPECT_EQ(string("earnedvalue"), "0");
}

// No single figure of the tables can be checked against itself, but together they follow rules that a slip of one
// figure breaks: down each list, every row costs and pays more than the row above it of its kind.
TEST_F(UpgradePurchasesTest, ANewGamesRowsClimbSteadilyDownEachList) {
    start();
    const std::vector<long double> cityPrices = amounts("territoriesPrice");
    const std::vector<long double> citySteps = amounts("territoriesBenifit");
    for (int row = 1; row <= 28; ++row) {
        EXPECT_GT(cityPrices[row], cityPrices[row - 1]) << "city " << row;
        EXPECT_GT(citySteps[row], citySteps[row - 1]) << "city " << row;
    }
    // On a scale of powers, no city's price lies more than three times off the line between its neighbours'.
    for (int row = 1; row < 28; ++row) {
        const long double line = std::sqrt(cityPrices[row - 1] * cityPrices[row + 1]);
        EXPECT_THAT(cityPrices[row] / line, testing::AllOf(testing::Ge(1.L / 3), testing::Le(3.L))) << "city " << row;
    }

    // Grow places alternate between the farm's speed and its capacity.
    const std::vector<long double> growPrices = amounts("operationsPrice");
    const std::vector<long double> firstBenefits = amounts("operationsBenifit");
    for (int row = 0; row <= 28; ++row) {
        // None costs more than ten times what it first adds, nor less than a tenth.
        EXPECT_THAT(growPrices[row] / firstBenefits[row], testing::AllOf(testing::Ge(0.1L), testing::Le(10.L)))
            << "grow place " << row;
        // The closet is the one that costs less than the row above, the cabin.
        if (row >= 1 && row != 2) {
            EXPECT_GT(growPrices[row], growPrices[row - 1]) << "grow place " << row;
        }
        if (row >= 2) {
            EXPECT_GT(growPrices[row], growPrices[row - 2]) << "grow place " << row;
            EXPECT_GT(firstBenefits[row], firstBenefits[row - 2]) << "grow place " << row;
        }
    }
}

TEST_F(UpgradePurchasesTest, OneShortOfThePriceOnlyOffersTheStoreAndTheExactPriceBuys) {
    struct Case {
        const char *opener, *row, *track;
        int price;
    };
    for (const auto& [opener, row, track, price] : {Case{"TeritoryClick", "MoscowRussiaClick", "territories", 80},
                                                    {"ReputationClick", "StudentClick", "reputation", 400},
                                                    {"OperationsClick", "ClosetBigBudClick", "Operations", 780}}) {
        SCOPED_TRACE(row);
        start({{"gamescore", std::to_string(price - 1)}});
        press(opener);
        const auto before = keys();
        const auto highlights = highlighted(track);
        press(row);
        EXPECT_TRUE(shown("storePopUp"));
        EXPECT_EQ(keys(), before);
        EXPECT_EQ(highlighted(track), highlights);
        EXPECT_EQ(cashEffects(), 0);

        set("gamescore", std::to_string(price));
        pressAll({"StorePopUPClose", row});
        EXPECT_FALSE(shown("storePopUp"));
        EXPECT_EQ(text("gameScoreLabel"), "=W 0");
        EXPECT_EQ(cashEffects(), 1);
        quit();
    }
}

TEST_F(UpgradePurchasesTest, EachPurchaseOfACityAddsItsBenefitStepsItAndDoublesThePrice) {
    start({{"gamescore", "1000"}});
    press("TeritoryClick");
    struct After {
        const char *level, *price, *benefit, *income;
    };
    for (const After& after : {After{"1", "160", "2", "1"}, {"2", "320", "3", "3"}, {"3", "640", "4", "6"}}) {
        press("MoscowRussiaClick");
        EXPECT_EQ(text("territoriesLevel[0]"), after.level);
        EXPECT_EQ(text("territoriesPrice[0]"), after.price);
        EXPECT_EQ(text("territoriesBenifit[0]"), after.benefit);
        EXPECT_EQ(string("territorytotal"), after.income);
    }
    EXPECT_EQ(string("gamescore"), "440");
    EXPECT_EQ(text("territoryLabel"), "=W 6 / Sec");
    EXPECT_EQ(string("territoriesPriceBong0"), "80");
    EXPECT_EQ(string("doubleterritoriesBenifit0"), "1");
}

TEST_F(UpgradePurchasesTest, APurchaseUsesTheSavedPriceAndBenefitButTheRowsOwnStep) {
    start({{"gamescore", "76"}, {"territoriesPrice0", "76"}, {"territoriesBenifit0", "8"}});
    pressAll({"TeritoryClick", "MoscowRussiaClick"});
    EXPECT_EQ(string("territorytotal"), "8");
    EXPECT_EQ(string("territoriesBenifit0"), "9");
    EXPECT_EQ(string("territoriesPrice0"), "152");
}

TEST_F(UpgradePurchasesTest, EvenGrowPlacesSpeedTheFarmUpAndOddOnesEnlargeIt) {
    start({{"gamescore", "4000"}});
    pressAll(
        {"OperationsClick", "CarTrunkBlueberryHazeClick", "CarTrunkBlueberryHazeClick", "CarTrunkBlueberryHazeClick"});
    EXPECT_EQ(text("farmTotalHours"), "=W 1.26K/Hr");
    EXPECT_EQ(string("totalcapacity"), "100");
    EXPECT_EQ(text("OperationsLevel[0]"), "3");
    EXPECT_EQ(text("OperationsBenifit[0]"), "800");
    EXPECT_EQ(text("OperationsPrice[0]"), "3.20K");

    press("CabineCinderella99Click");
    EXPECT_EQ(string("totalhrs"), "1260");
    EXPECT_EQ(text("farmTotalCapacity"), "=W 0 / 1.60K");
    EXPECT_EQ(string("gamescore"), "0");
}

TEST_F(UpgradePurchasesTest, TheCottageStepsByTwiceItsFirstBenefit) {
    start({{"gamescore", zeros(12)}, {"viewforthenewuser", 0}});
    press("OperationsClick");
    for (const char* speed : {"20000000060", "80000000060", "180000000060"}) {
        press("CottageStrawberryCoughClick");
        EXPECT_EQ(string("totalhrs"), speed);
    }
}

TEST_F(UpgradePurchasesTest, TheLastRowsAreExactAndOnlyTheRowBoughtLastIsHighlighted) {
    start({{"gamescore", zeros(22, "73")}, {"viewforthenewuser", 0}});
    pressAll({"TeritoryClick", "MogadishuSomaliaClick", "OperationsTabClick", "MoonBaseMauiWauiClick"});
    EXPECT_EQ(string("gamescore"), "0");
    EXPECT_EQ(string("territorytotal"), "9160000000000000000");
    EXPECT_EQ(string("totalhrs"), "600000000000000000000060");
    EXPECT_THAT(highlighted("Operations"), ElementsAre(28));

    set("gamescore", "1600");
    press("TeritoryTabClick");
    EXPECT_THAT(highlighted("territories"), ElementsAre(28));
    press("LondonUnitedKingdomClick");
    EXPECT_THAT(highlighted("territories"), ElementsAre(2));
}

} // namespace
