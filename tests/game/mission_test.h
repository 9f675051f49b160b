#pragma once

#include "game/game_test.h"

#include <fmt/core.h>

/// For tests that play a game in which the missions have begun.
class MissionTest : public GameTest {
protected:
    /// Launches at level 2 with every row on show, every mission before this one done and claimed, and no raid to come.
    void startOn(int mission, Values values = {}) {
        start({{"gamelevel", 2}, {"rewardfirsttime", 1}, {"viewforthenewuser", 0}, {"noFbiOnpurchase", 1}});
        for (int earlier = 1; earlier < mission; ++earlier) finish(earlier);
        claimMissions(mission - 1);
        for (int slot = 1; slot <= 3; ++slot) set(fmt::format("missionrewardtext{}", slot), "1500");
        set(values);
        relaunch();
    }

    void record(int mission, int task) { set({{flagKey(mission, task), 1}, {guardKey(mission, task), 1}}); }
    void finish(int mission) {
        for (int task = 1; task <= 3; ++task) record(mission, task);
    }

    /// A task's flag and its once-guard must agree.
    bool done(int mission, int task) {
        EXPECT_EQ(number(flagKey(mission, task)), number(guardKey(mission, task)));
        return number(flagKey(mission, task)) == 1;
    }

    /// The toast's text, which is empty while there is none.
    std::string toast() { return shown("missionPopup") ? text("missionPopupLabel") : ""; }

    /// Waits for the reward box, which a launch or a toast brings up, opens it and claims.
    void claimReward() {
        wait(3);
        press("missionOpenBtnClick");
        wait(2);
        press("missionsclaimReward");
    }

    void tapTimes(int count) {
        for (int taps = 0; taps < count; ++taps) tap();
    }

    void pressTimes(std::string_view handler, int count) {
        for (int presses = 0; presses < count; ++presses) press(handler);
    }

    static std::string flagKey(int mission, int task) { return fmt::format("completedmission{}task{}", mission, task); }
    static std::string guardKey(int mission, int task) {
        return fmt::format("completed{}", 3 * (mission - 1) + task - 1);
    }
};
