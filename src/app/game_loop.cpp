#include "app/game_loop.h"

#include <thread>

namespace app {
namespace {

constexpr auto frameLength = std::chrono::round<std::chrono::nanoseconds>(engine::oneFrame);

} // namespace

engine::Timestamp wallClock() {
    return std::chrono::floor<engine::Timestamp::duration>(std::chrono::system_clock::now());
}

void GameLoop::run() {
    window_.show();
    nextFrame_ = Clock::now() + frameLength;
    while (!events_.closeRequested() && !app_.wantsToQuit()) {
        window_.draw(app_.stage());
        std::this_thread::sleep_until(nextFrame_);
        events_.poll();
        runDueFrames();
        // After the frames: a focus takes off the countdowns whatever time no frame has counted.
        if (events_.takeFocusRegained()) app_.focus(wallClock());
        if (events_.away() && !app_.wantsToQuit()) pauseWhileAway();
    }
}

void GameLoop::runDueFrames() {
    const Clock::time_point now = Clock::now();
    // The game counts a long stall as time away, so making up its frames would pay for it twice.
    if (now - nextFrame_ > longestGap) nextFrame_ = now;
    while (nextFrame_ <= now && !app_.wantsToQuit()) {
        nextFrame_ += frameLength;
        app_.frame(wallClock(), nextFrame_ <= now);
    }
}

void GameLoop::pauseWhileAway() {
    app_.pause(wallClock());
    audio_.setPaused(true);
    while (events_.away()) {
        if (events_.closeRequested()) return;
        events_.wait();
    }
    audio_.setPaused(false);
    app_.resume(wallClock());
    nextFrame_ = Clock::now();
}

} // namespace app
