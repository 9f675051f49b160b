/*
 * Buys cities, dealers and grow places and checks what each purchase does to the save and the
 * labels. Most tests seed exactly the money that the purchases cost, so a balance of 0 proves the
 * price as well. A purchase adds the row's current benefit to a running total, then raises that
 * benefit by the row's step and doubles the price. The tests of a new game's figures read the save
 * without buying. Large figures are compared as text, since many of them do not fit a 64-bit
 * integer.
 */
#include "game/game_test.h"

#include <fmt/core.h>

#include <array>

namespace {

using testing::ElementsAre;

class UpgradePurchasesTest : public GameTest {
protected:
    // The track must be spelled as the boxes are: "territories" and "reputation" in lower case,
    // but "Operations" with a capital, unlike the save keys of the grow places.
    std::vector<int> highlighted(std::string_view track) {
        std::vector<int> rows;
        for (int row = 0; row <= 28; ++row) {
            if (shown(fmt::format("{}TransperntBox[{}]", track, row))) rows.push_back(row);
        }
        return rows;
    }

    // The tests read this as a sign of a purchase: no children after a refused one, one child
    // after the first that succeeds.
    std::size_t cashEffects() { return object("myobjectpos5").children().size(); }

    /// The amounts of a family of keys, row by row. They may be too large for an integer.
    std::vector<long double> amounts(std::string_view family) {
        std::vector<long double> rows;
        // A long double may round the longest figures, which is good enough for ratios and for
        // comparing sizes but not for checking exact values.
        for (int row = 0; row <= 28; ++row) rows.push_back(std::stold(string(fmt::format("{}{}", family, row))));
        return rows;
    }

    /// Answers whatever the tutorial, the advertisements and the farm's unlocking put in the way.
    void earnByTapping(int money) {
        // The goal and the money must fit an int. If each tap pays at least 1, the goal takes no
        // more taps than its own amount, so the limit below only stops a loop that would not end.
        for (int taps = 0; std::stoi(string("gamescore")) < money; ++taps) {
            ASSERT_LT(taps, money) << "taps no longer pay";
            tap();
            for (const char* answer :
                 {"tutorial1CloseClick", "tutorial2CloseClick", "adClose", "farmUnlockclose", "tutoria3CloseClick"}) {
                // An answer that cannot be pressed yet is passed over and gets another turn after
                // the next tap.
                if (canPress(answer)) press(answer);
            }
        }
    }
};

TEST_F(UpgradePurchasesTest, ANewPlayerBuysACityADealerAndAGrowPlaceAndCollectsTheFarm) {
    launch();
    press("tutorialCloseClick");
    // This is the sum of the three first prices: 80 for the city, 400 for the dealer and 400 for
    // the grow place.
    earnByTapping(880);

    pressAll({"TeritoryClick", "MoscowRussiaClick", "ReputationTabClick", "StudentClick", "OperationsTabClick",
              "CarTrunkBlueberryHazeClick", "OperationsClose"});
    EXPECT_EQ(text("territoryLabel"), "=W 1 / Sec");
    EXPECT_EQ(text("weedPerClickLabel"), "=W 2");

    // The farm's 260 an hour is the 60 that a new game has plus the 200 of the grow place just
    // bought. In ten minutes it stays below its capacity of 100, so the collected amount is not
    // cut off by a full farm.
    away(600);
    press("FarmClick");
    EXPECT_EQ(text("farmTotalHours"), "=W 260/Hr");
    EXPECT_EQ(text("farmTotalCapacity"), "=W 40 / 100");
    // The city keeps paying while the farm is open, so the test measures the difference and not
    // the balance itself.
    const int before = std::stoi(string("gamescore"));
    press("collectFarmClick");
    // The city may have paid its second meanwhile.
    EXPECT_THAT(std::stoi(string("gamescore")) - before, testing::AnyOf(40, 41));
    EXPECT_EQ(string("earnedvalue"), "0");
}

// The cities' first prices, and the steps by which each purchase raises their benefits, which are also the benefits
// that they start with.
TEST_F(UpgradePurchasesTest, ANewGamesCitiesStartAtTheirPricesAndSteps) {
    // The position in the table is the row number in the save keys, so the order must stay that of
    // the list. The handler only labels a failure here and is not pressed.
    struct City {
        const char *handler, *price, *step;
    };
    // clang-format off
    const std::array<City, 29> cities{{
        {"MoscowRussiaClick",        "80",                       "1"},
        {"SanJoseCostaRicaClick",    "400",                      "2"},
        {"LondonUnitedKingdomClick", "1600",                     "3"},
        {"HavanaCubaClick",          "8000",                     "16"},
        {"AthensGreeceClick",        "39000",                    "50"},
        {"TokyoJapanClick",          "156000",                   "200"},
        {"SanFranciscoUSAClick",     "650000",                   "833"},
        {"VancouverCanadaClick",     "1620000",                  "3050"},
        {"KingstonJamaicaClick",     "3250000",                  "10550"},
        {"DublinIrelandClick",       "5200000",                  "27770"},
        {"BronxNewYorkClick",        "48750000",                 "72220"},
        {"NewDelhiIndiaClick",       "520000000",                "2250000"},
        {"BerlinGermanyClick",       "7800000000",               "9720000"},
        {"BaliIndonesiaClick",       "650000000000",             "277770000"},
        {"ChristianiaDenmarkClick",  "22000000000000",           "13330000000"},
        {"TarijaBoliviaClick",       "96500000000000",           "55550000000"},
        {"HelsinkiFinlandClick",     "1200000000000000",         "122220000000"},
        {"DhakaBangladeshClick",     "26000000000000000",        "13050000000000"},
        {"RomeItalyClick",           "190000000000000000",       "94400000000000"},
        {"TijuanaMexicoClick",       "590000000000000000",       "237000000000000"},
        {"KathmanduNepalClick",      "3480000000000000000",      "12800000000000000"},
        {"KarachiPakistanClick",     "9990000000000000000",      "21600000000000000"},
        {"GranadaSpainClick",        "70000000000000000000",     "29200000000000000"},
        {"PhuketThailandClick",      "1550000000000000000000",   "70700000000000000"},
        {"CairoEgyptClick",          "4200000000000000000000",   "184000000000000000"},
        {"CavitePhillipinesClick",   "12000000000000000000000",  "861000000000000000"},
        {"CaracasVenezuelaClick",    "144000000000000000000000", "1100000000000000000"},
        {"TunisTunisiaClick",        "220000000000000000000000", "3100000000000000000"},
        {"MogadishuSomaliaClick",    "330000000000000000000000", "9160000000000000000"},
    }};
    // clang-format on
    start();
    for (int row = 0; const auto& [handler, price, step] : cities) {
        SCOPED_TRACE(handler);
        // The row is captured by value, so this has to be made anew in each round, before the row
        // is counted up.
        const auto key = [row](const char* family) { return fmt::format("{}{}", family, row); };
        EXPECT_EQ(string(key("territoriesPrice")), price);
        // This key and the doubled benefit below keep the first price and the step. Purchases move
        // the price and the benefit but leave these two as they were.
        EXPECT_EQ(string(key("territoriesPriceBong")), price);
        EXPECT_EQ(string(key("territoriesBenifit")), step);
        EXPECT_EQ(string(key("doubleterritoriesBenifit")), step);
        ++row;
    }
}

// No single figure of the grow places' table can be checked against itself, but together they follow rules that a
// slip of one figure breaks.
TEST_F(UpgradePurchasesTest, ANewGamesGrowPlacesClimbSteadilyDownTheList) {
    start();
    // Grow places alternate between the farm's speed and its capacity.
    const std::vector<long double> growPrices = amounts("operationsPrice");
    // These are the benefits before a purchase, so they can be set against the first prices.
    const std::vector<long double> firstBenefits = amounts("operationsBenifit");
    for (int row = 0; row <= 28; ++row) {
        // None costs more than ten times what it first adds, nor less than a tenth.
        EXPECT_THAT(growPrices[row] / firstBenefits[row], testing::AllOf(testing::Ge(0.1L), testing::Le(10.L)))
            << "grow place " << row;
        // The closet is the one that costs less than the row above, the cabin.
        if (row >= 1 && row != 2) {
            // The closet at 780 after the cabin at 1200 is the one pair left out here.
            EXPECT_GT(growPrices[row], growPrices[row - 1]) << "grow place " << row;
        }
        // Grow places of the same kind lie two rows apart, so each is compared with the one two
        // above it. This covers the closet too, whose 780 must be more than the 400 of the car
        // trunk. The first two rows have nothing to be compared with.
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
        // Taken once the panel is open, so that only the refused press lies between the two
        // snapshots of the save.
        const auto before = keys();
        const auto highlights = highlighted(track);
        press(row);
        EXPECT_TRUE(shown("storePopUp"));
        EXPECT_EQ(keys(), before);
        EXPECT_EQ(highlighted(track), highlights);
        EXPECT_EQ(cashEffects(), 0);

        set("gamescore", std::to_string(price));
        // The offer has to be closed before the same row is pressed again.
        pressAll({"StorePopUPClose", row});
        EXPECT_FALSE(shown("storePopUp"));
        EXPECT_EQ(text("gameScoreLabel"), "=W 0");
        EXPECT_EQ(cashEffects(), 1);
        // The cases share one fixture, so this game has to end before the next case starts its
        // own.
        quit();
    }
}

TEST_F(UpgradePurchasesTest, EachPurchaseOfACityAddsItsBenefitStepsItAndDoublesThePrice) {
    start({{"gamescore", "1000"}});
    press("TeritoryClick");
    struct After {
        const char *level, *price, *benefit, *income;
    };
    // The benefit is added before it is raised, so the income grows by 1, then 2, then 3, to 1, 3
    // and 6.
    for (const After& after : {After{"1", "160", "2", "1"}, {"2", "320", "3", "3"}, {"3", "640", "4", "6"}}) {
        press("MoscowRussiaClick");
        EXPECT_EQ(text("territoriesLevel[0]"), after.level);
        EXPECT_EQ(text("territoriesPrice[0]"), after.price);
        EXPECT_EQ(text("territoriesBenifit[0]"), after.benefit);
        EXPECT_EQ(string("territorytotal"), after.income);
    }
    // The prices paid were 80, 160 and 320, together 560 of the 1000.
    EXPECT_EQ(string("gamescore"), "440");
    EXPECT_EQ(text("territoryLabel"), "=W 6 / Sec");
    EXPECT_EQ(string("territoriesPriceBong0"), "80");
    EXPECT_EQ(string("doubleterritoriesBenifit0"), "1");
}

TEST_F(UpgradePurchasesTest, APurchaseUsesTheSavedPriceAndBenefitButTheRowsOwnStep) {
    // None of these figures is the row's own: the table has a price of 80 and a benefit of 1. The
    // purchase takes 76 and doubles it to 152, adds the saved 8 to the income, and raises the
    // benefit by the row's step of 1 to 9, not by 8 to 16.
    start({{"gamescore", "76"}, {"territoriesPrice0", "76"}, {"territoriesBenifit0", "8"}});
    pressAll({"TeritoryClick", "MoscowRussiaClick"});
    EXPECT_EQ(string("territorytotal"), "8");
    EXPECT_EQ(string("territoriesBenifit0"), "9");
    EXPECT_EQ(string("territoriesPrice0"), "152");
}

TEST_F(UpgradePurchasesTest, EvenGrowPlacesSpeedTheFarmUpAndOddOnesEnlargeIt) {
    // Three purchases at 400, 800 and 1600 leave 1200, which is exactly the price of the cabin.
    start({{"gamescore", "4000"}});
    pressAll(
        {"OperationsClick", "CarTrunkBlueberryHazeClick", "CarTrunkBlueberryHazeClick", "CarTrunkBlueberryHazeClick"});
    // The 60 of a new farm and the benefits 200, 400 and 600 make 1260. The capacity must not
    // move.
    EXPECT_EQ(text("farmTotalHours"), "=W 1.26K/Hr");
    EXPECT_EQ(string("totalcapacity"), "100");
    EXPECT_EQ(text("OperationsLevel[0]"), "3");
    EXPECT_EQ(text("OperationsBenifit[0]"), "800");
    EXPECT_EQ(text("OperationsPrice[0]"), "3.20K");

    // Row 1 is odd, so its 1500 go to the capacity, from 100 to 1600, and the speed stays at 1260.
    press("CabineCinderella99Click");
    EXPECT_EQ(string("totalhrs"), "1260");
    EXPECT_EQ(text("farmTotalCapacity"), "=W 0 / 1.60K");
    EXPECT_EQ(string("gamescore"), "0");
}

TEST_F(UpgradePurchasesTest, TheCottageStepsByTwiceItsFirstBenefit) {
    start({{"gamescore", zeros(12)}, {"viewforthenewuser", 0}});
    press("OperationsClick");
    // The farm starts at 60. The purchases add 20, 60 and 100 thousand million, so the step is 40
    // thousand million where the first benefit is 20.
    for (const char* speed : {"20000000060", "80000000060", "180000000060"}) {
        press("CottageStrawberryCoughClick");
        EXPECT_EQ(string("totalhrs"), speed);
    }
}

TEST_F(UpgradePurchasesTest, TheLastRowsAreExactAndOnlyTheRowBoughtLastIsHighlighted) {
    // The money pays for both last rows with nothing left, so the slightest rounding of a price
    // would show in the balance. The second key uncovers the rows, which a new player could not
    // press yet.
    start({{"gamescore", zeros(22, "73")}, {"viewforthenewuser", 0}});
    pressAll({"TeritoryClick", "MogadishuSomaliaClick", "OperationsTabClick", "MoonBaseMauiWauiClick"});
    EXPECT_EQ(string("gamescore"), "0");
    EXPECT_EQ(string("territorytotal"), "9160000000000000000");
    // The 60 at the end is the speed that a new farm has. A double would lose it beside a number
    // of this size.
    EXPECT_EQ(string("totalhrs"), "600000000000000000000060");
    EXPECT_THAT(highlighted("Operations"), ElementsAre(28));

    set("gamescore", "1600");
    // Each track keeps its own highlight, so the city bought before is still marked although a
    // grow place was bought after it.
    press("TeritoryTabClick");
    EXPECT_THAT(highlighted("territories"), ElementsAre(28));
    press("LondonUnitedKingdomClick");
    EXPECT_THAT(highlighted("territories"), ElementsAre(2));
}

} // namespace
