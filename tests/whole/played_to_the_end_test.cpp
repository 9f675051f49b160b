/*
 * Plays one long career from an empty save and then judges it by the keys it left behind. Career
 * acts through the same Player that the test reads, so each step starts where the last one ended,
 * and an act that cannot be done throws and fails the test.
 */
#include "whole/career.h"
#include "whole/way_back.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(PlayedToTheEnd, AnEmptySaveLeadsThroughEveryMissionARestartAPerkAndARaid) {
    std::ostringstream script;
    Player player(script, {});
    Career career(player);

    career.claimMissions(12);
    career.restartForBongs();
    EXPECT_EQ(player.money(), 0);
    career.buyPerk();
    career.claimMissions(37);

    // A new launch builds the game afresh from its save, so the checks below cannot pass on state
    // that only the old run held.
    player.quit();
    player.launch();
    returnToMainScreen(player);

    EXPECT_EQ(player.number("didtutorialfinish"), 1);
    for (int mission = 1; mission <= 37; ++mission) {
        EXPECT_EQ(player.number(fmt::format("completedmission{}", mission)), 1) << "mission " << mission;
    }
    EXPECT_EQ(player.number("prestigelevel"), 2);
    EXPECT_EQ(player.number("bongBarValue0"), 1);

    EXPECT_EQ(player.number("fbi1"), 1);
    EXPECT_THAT(script.str(), testing::ContainsRegex("press fbicard(Red|Green)Btnclick"));
    for (const char* open : {"trackfbi", "trackfbi1", "trackfbi2", "trackfbi3", "trackfbi4", "trackfbi5"}) {
        EXPECT_EQ(player.number(open), 0) << open;
    }

    player.press("missionsClick");
    EXPECT_TRUE(player.sees("missionsCompletePopUp"));
    returnToPayingPacket(player);
}

} // namespace
