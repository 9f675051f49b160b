/*
 * Turns queued pointer, wheel and back-key events into held buttons, scrolled lists and at most
 * one fired button a frame. Events are taken in order until a release, a cancel or a lone press
 * ends the frame's work. A press picks the button and list under the pointer, later movement may
 * turn it into a drag, and the release settles whether the button fires.
 */
#include "engine/input.h"

#include "engine/button.h"
#include "engine/scroll_list.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// In a list's units: about 8 points on a phone.
constexpr float dragThreshold = 18;
constexpr float wheelStep = 110;
/// They take a frame each.
constexpr int mostWaitingClicks = 8;

bool endsPress(const Input::Event& event) {
    return event.kind == Input::Event::Kind::Up || event.kind == Input::Event::Kind::Cancel;
}

} // namespace

const Button* Input::update(Timestamp now) {
    run_.passTime(now);
    pressBegan_ = pressEnded_ = backPressed_ = false;
    while (!queue_.empty()) {
        const Event event = queue_.front();
        queue_.pop_front();
        switch (event.kind) {
        case Event::Kind::Move: point_ = event.point; break;
        case Event::Kind::Wheel: turnWheel(event); break;
        case Event::Kind::Back: backPressed_ = true; break;
        case Event::Kind::Cancel: return release(false);
        case Event::Kind::Down:
            point_ = event.point;
            press();
            // A lone press ends the frame here, so its button stays held until a later update.
            // From Down, Up, Down, Up the first update takes two events, since another Down waits,
            // the second takes one, and the third takes the last Up.
            if (!pressWaits()) return nullptr;
            break;
        case Event::Kind::Up: point_ = event.point; return release(true);
        }
    }
    followPointer();
    return nullptr;
}

bool Input::pressWaits() const {
    return std::ranges::any_of(queue_, [](const Event& event) { return event.kind == Event::Kind::Down; });
}

void Input::dropSurplus() {
    auto event = queue_.begin();
    // With 11 endings waiting, this drops everything up to and including the third, apart from
    // Back and Wheel. Stopping right after an ending leaves the next click whole.
    for (auto clicks = std::ranges::count_if(queue_, endsPress); clicks > mostWaitingClicks;) {
        if (endsPress(*event)) --clicks;
        const bool kept = event->kind == Event::Kind::Back || event->kind == Event::Kind::Wheel;
        event = kept ? std::next(event) : queue_.erase(event);
    }
}

void Input::press() {
    // dropSurplus may have erased the Up of the press before, and its button would stay held.
    if (button_) button_->setHeld(false);
    pressBegan_ = true;
    dragging_ = false;
    target_ = root_.hit(point_);
    run_.add(point_, target_);
    button_ = run_.heldBack() ? nullptr : dynamic_cast<Button*>(target_);
    list_ = target_ ? target_->enclosing<ScrollList>() : nullptr;
    if (button_) button_->setHeld(true);
    if (list_) list_->grab();
    listPoint_ = point_;
}

void Input::followPointer() {
    if (list_) {
        // At a canvas scale of 0.5, a move of 10 on the canvas is 20 in the list's units, which is
        // over the threshold.
        const Vec2 moved = (point_ - listPoint_) / list_->toCanvas().scale;
        if (!dragging_ && std::hypot(moved.x, moved.y) > dragThreshold) {
            // Whoever drags watches the rows go by, and may tap the one that stops under the finger.
            dragging_ = true;
            run_.end();
        }
        if (dragging_) {
            list_->drag(moved.y);
            listPoint_ = point_;
        }
    }
    if (button_) button_->setHeld(buttonUnderPointer() != nullptr);
}

Button* Input::buttonUnderPointer() const {
    return button_ && !dragging_ && root_.hit(point_) == button_ ? button_ : nullptr;
}

const Button* Input::release(bool fires) {
    // The Up can lie further off than the last point followed, and a drag that starts here keeps
    // the button from firing.
    followPointer();
    const Button* fired = fires ? buttonUnderPointer() : nullptr;
    if (button_) button_->setHeld(false);
    if (list_ && dragging_) list_->release();
    button_ = nullptr;
    list_ = nullptr;
    pressEnded_ = true;
    return fired;
}

void Input::answered(const Button& fired) {
    if (!fired.visible()) run_.aimHid();
}

void Input::turnWheel(const Event& event) {
    Node* under = root_.hit(event.point);
    if (ScrollList* list = under ? under->enclosing<ScrollList>() : nullptr) {
        list->scrollTo(list->offset() - event.notches * wheelStep);
        run_.end();
    }
}

} // namespace engine
