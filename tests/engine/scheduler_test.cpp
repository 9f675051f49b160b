/*
 * Checks when scheduled steps run and in what order. Each frame first advances the scheduler and
 * then runs what is due, and the steps leave letters that show their order. A second is 60 frames.
 */
#include "engine/scheduler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono_literals;

class Scheduling : public testing::Test {
protected:
    /// Returns the marks that the steps made meanwhile.
    std::string run(int frames) {
        while (frames-- > 0) {
            scheduler.advance();
            scheduler.runDue();
        }
        return std::exchange(marks, {});
    }
    engine::Scheduler::Step mark(char letter) {
        return [this, letter] { marks += letter; };
    }

    engine::Scheduler scheduler;
    engine::Timer timer{scheduler};
    std::string marks;
};

TEST_F(Scheduling, RepeatsWithoutDrift) {
    scheduler.every(300ms, mark('a'));
    // An interval of 300ms is 18 frames, so an hour of 216000 frames holds exactly 12000 calls,
    // and the last falls on the final frame.
    EXPECT_EQ(run(60 * 3600 - 1).size(), 11999);
    EXPECT_EQ(run(1), "a");
}

TEST_F(Scheduling, CallsOfOneFrameRunInTheOrderTheyWereFirstMade) {
    scheduler.every(1s, mark('a'));
    scheduler.after(2s, mark('b'));
    timer.every(500ms, mark('c'));
    // The calls fall on frame 30 (c), 60 (a, c) and 90 (c). On frame 120 all three are due.
    EXPECT_EQ(run(119), "cacc");
    EXPECT_EQ(run(1), "abc");
}

TEST_F(Scheduling, TimerIsReplacedByStartingItAgainAndEndsWithItsOwner) {
    timer.every(1s, mark('a'));
    run(30);
    timer.after(1s, mark('b'));
    // This timer is a temporary that dies at the end of the line, and its step dies with it.
    engine::Timer(scheduler).after(1s, mark('c'));
    EXPECT_EQ(run(59), "");
    EXPECT_TRUE(timer.running());
    EXPECT_EQ(run(200), "b");
    EXPECT_FALSE(timer.running());
}

TEST_F(Scheduling, StepCanRestartItsOwnTimerAndStopOneDueInTheSameFrame) {
    engine::Timer later(scheduler);
    timer.every(1s, [&] {
        later.stop();
        timer.after(1s, mark('b'));
        // The mark comes after the restart on purpose: the running step must outlive its own
        // replacement to reach its captures.
        marks += 'a';
    });
    later.every(1s, mark('c'));
    EXPECT_EQ(run(300), "ab");
}

} // namespace
