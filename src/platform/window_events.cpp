/*
 * Drains SDL's queue, posts presses, moves, wheel turns and back keys to the stage's input in
 * canvas coordinates, and resizes the stage with the window. What concerns the window itself is
 * kept in flags for the caller to ask about. A press that is cut short ends in Cancel instead of
 * Up.
 */
#include "platform/window_events.h"

namespace platform {

void WindowEvents::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Checked once the queue is empty, so a focus lost on the way out is forgotten and its return
    // does not count as regained.
    if (away()) {
        cancelPress();
        focusLost_ = focusRegained_ = false;
    }
}

void WindowEvents::wait() {
    // Given no event to fill, SDL leaves the one that woke it in the queue for poll().
    SDL_WaitEvent(nullptr);
    poll();
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
    case SDL_MOUSEMOTION:
        if (pressed_) post(Kind::Move, {event.motion.x, event.motion.y});
        break;
    case SDL_MOUSEWHEEL: post(Kind::Wheel, {event.wheel.mouseX, event.wheel.mouseY}, event.wheel.preciseY); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_APP_WILLENTERBACKGROUND: inBackground_ = true; break;
    case SDL_APP_DIDENTERFOREGROUND: inBackground_ = false; break;
    case SDL_QUIT: closeRequested_ = true; break;
    default: break;
    }
}

void WindowEvents::handleButton(const SDL_MouseButtonEvent& button) {
    const bool down = button.state == SDL_PRESSED;
    // After a Cancel, the late release finds pressed_ already false and is dropped.
    if (button.button != SDL_BUTTON_LEFT || down == pressed_) return;
    pressed_ = down;
    post(down ? Kind::Down : Kind::Up, {button.x, button.y});
}

void WindowEvents::handleKey(const SDL_KeyboardEvent& key) {
    const bool isBack = key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
    if (isBack && !key.repeat) post(Kind::Back);
}

void WindowEvents::handleWindow(const SDL_WindowEvent& change) {
    switch (change.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: stage_.resize(window_.sizeInPixels()); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        cancelPress();
        focusLost_ = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Focus gained without a loss before it, as when the window first opens, does not count.
        if (std::exchange(focusLost_, false)) focusRegained_ = true;
        break;
    default: break;
    }
}

void WindowEvents::post(Kind kind, SDL_Point point, float notches) {
    stage_.input().post({kind, stage_.toCanvas(window_.toPixels(point)), notches});
}

void WindowEvents::cancelPress() {
    if (std::exchange(pressed_, false)) post(Kind::Cancel);
}

} // namespace platform
