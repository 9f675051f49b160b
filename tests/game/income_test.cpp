#include "game/game_test.h"

namespace {

using Income = GameTest;

TEST_F(Income, CitiesPayEverySecondWithPerkAndBoostUntilTheBoostEnds) {
    start({{"territorytotal", "1000"},
           {"bongPercentageValue3", 20},
           {"magicmoneyterrotriestwohours", 1},
           {"magicterrotriestwohoursmoney", 100}});
    wait(0.98);
    EXPECT_EQ(string("gamescore"), "0");
    wait(1.02);
    for (const char* key : {"gamescore", "FBIscore", "levelindicate"}) EXPECT_EQ(string(key), "2900") << key;
    EXPECT_EQ(text("gameScoreLabel"), "=W 2,900");

    away(200);
    wait(1);
    EXPECT_EQ(string("gamescore"), "4100");
}

TEST_F(Income, LabelsNameThePerksAndBoosts) {
    const auto labels = [this] {
        return std::vector{text("territoryLabel"), text("weedPerClickLabel"), text("farmTotalCapacity"),
                           text("farmTotalHours")};
    };
    using testing::ElementsAre;
    start();
    EXPECT_THAT(labels(), ElementsAre("=W 0 / Sec", "=W 1", "=W 0 / 100", "=W 60/Hr"));

    set({{"territorytotal", "1234"}, {"tatalreput", "50000"}, {"totalcapacity", "2000000"}});
    set({{"bongBarValue0", 4}, {"bongBarValue1", 1}, {"bongBarValue2", 2}, {"bongBarValue3", 3}});
    relaunch();
    EXPECT_THAT(labels(),
                ElementsAre("=W 1.23K / Sec + 15%", "=W 50.00K + 20%", "=W 0 / 2.00M + 5 % ", "=W 60/Hr\n+ 10 %"));

    set({{"magicmoneyterrotriestwohours", 1}, {"magicmoneyperclicktwohours", 1}, {"bongBarValue3", 0}});
    set({{"magicterrotriestwohoursmoney", 100}, {"magicperclicktwohoursmoney", 100}});
    relaunch();
    EXPECT_EQ(text("territoryLabel"), "=W 1.23K / Sec + 25%");
    EXPECT_EQ(text("weedPerClickLabel"), "=W 50.00K + 45%");
}

TEST_F(Income, LabelsDropABoostThatEndsInPlayOrWhileAway) {
    start({{"magicmoneyterrotriestwohours", 1},
           {"magicterrotriestwohoursmoney", 2},
           {"magicmoneyperclicktwohours", 1},
           {"magicperclicktwohoursmoney", 100}});
    wait(3.1);
    EXPECT_EQ(text("territoryLabel"), "=W 0 / Sec");
    EXPECT_EQ(text("weedPerClickLabel"), "=W 1 + 25%");

    quit();
    away(200);
    launch();
    EXPECT_EQ(text("weedPerClickLabel"), "=W 1");
}

} // namespace
