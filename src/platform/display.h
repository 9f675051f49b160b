#pragma once

#include <string>

namespace platform {

/// SDL's connection to the screen. While it lives, SIGINT, SIGTERM and SIGHUP ask to close the window.
class Display {
public:
    /// Throws std::runtime_error if there is none, unless an invisible driver was asked for.
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();
};

/// Waits until the player has dismissed the message. With no display to show it on, does nothing.
void showErrorBox(const std::string& title, const std::string& message);

} // namespace platform
