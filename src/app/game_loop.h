#pragma once

#include "app/app.h"
#include "engine/time.h"
#include "platform/sdl_audio.h"
#include "platform/window.h"
#include "platform/window_events.h"

#include <chrono>

namespace app {

engine::Timestamp wallClock();

/// Runs a launch in a window, at sixty frames of game time a second however few of them the machine can draw.
class GameLoop {
public:
    GameLoop(App& app, platform::Window& window, platform::SdlAudio& audio)
        : app_(app), window_(window), audio_(audio), events_(window, app.stage()) {}

    /// Until the window is closed or the player leaves the game.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void runDueFrames();
    void pauseWhileAway();

    App& app_;
    platform::Window& window_;
    platform::SdlAudio& audio_;
    platform::WindowEvents events_;
    Clock::time_point nextFrame_;
};

} // namespace app
