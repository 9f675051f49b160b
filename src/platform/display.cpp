#include "platform/display.h"

#include "platform/sdl/quiet_probe.h"

#include <SDL.h>

#include <csignal>
#include <stdexcept>
#include <string_view>

namespace platform {
namespace {

bool startVideo() {
    const QuietProbe quiet;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool driverIsInvisible() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

bool driverWasAskedFor() {
    const char* const asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && *asked != '\0';
}

/// A closing terminal may hang up more than once, and the second time must not cut the last commit short.
void terminateOnce(int hangUp) {
    std::signal(hangUp, SIG_IGN);
    std::raise(SIGTERM);
}

/// A message box does not wrap its text.
std::string oneSentenceALine(std::string text) {
    for (auto stop = text.find(". "); stop != std::string::npos; stop = text.find(". ", stop)) text[stop + 1] = '\n';
    return text;
}

} // namespace

Display::Display() {
    // Whether the screen stays awake is the game's decision, and a windowed game leaves the desktop's effects alone.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window forward counts, and the first finger on a touch screen acts as the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");

    // Under nohup it is ignored, and stays so.
    if (std::signal(SIGHUP, terminateOnce) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);

    if (startVideo() && (!driverIsInvisible() || driverWasAskedFor())) return;
    SDL_Quit();
    throw std::runtime_error(
        "There is no display to open a window on. Start the game from a desktop, or under xvfb-run.");
}

Display::~Display() {
    SDL_Quit();
}

void showErrorBox(const std::string& title, const std::string& message) {
    const bool visible = startVideo() && !driverIsInvisible();
    // The box needs no running SDL, and without one a signal can end the wait.
    SDL_Quit();
    if (!visible) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), oneSentenceALine(message).c_str(), nullptr);
}

} // namespace platform
