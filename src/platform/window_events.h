#pragma once

#include "engine/stage.h"
#include "platform/window.h"

#include <utility>

namespace platform {

/// Carries the player's input and the window's size to the stage, and keeps track of what else befalls the window.
class WindowEvents {
public:
    WindowEvents(const Window& window, engine::Stage& stage) : window_(window), stage_(stage) {}

    /// Takes in all that has happened since the last call.
    void poll();
    /// The same, but sleeps until something has.
    void wait();

    bool closeRequested() const { return closeRequested_; }
    /// Minimised, or sent to the background.
    bool away() const { return inBackground_ || window_.outOfSight(); }
    /// Whether the keyboard was lost and has come back since the last call. Time away does not count.
    bool takeFocusRegained() { return std::exchange(focusRegained_, false); }

private:
    using Kind = engine::Input::Event::Kind;

    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& button);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& change);
    void post(Kind kind, SDL_Point point = {}, float notches = 0);
    void cancelPress();

    const Window& window_;
    engine::Stage& stage_;
    bool pressed_ = false;
    bool closeRequested_ = false;
    bool inBackground_ = false;
    bool focusLost_ = false;
    bool focusRegained_ = false;
};

} // namespace platform
