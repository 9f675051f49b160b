#pragma once

#include "engine/geometry.h"
#include "engine/press_run.h"

#include <deque>

namespace engine {

class Button;
class Node;
class ScrollList;

/// The pointer and the back key. Events queue up and take effect at the start of a frame. Points are on the canvas.
class Input {
public:
    struct Event {
        enum class Kind {
            Down,
            Move,
            Up,
            Cancel, ///< The press ends and fires nothing.
            Wheel,
            Back,
        };

        Kind kind;
        Vec2 point = {};
        float notches = 0; ///< Of the wheel; positive scrolls towards the top.
    };

    explicit Input(Node& root) : root_(root) {}

    void post(const Event& event) { queue_.push_back(event); }

    /// Takes a press or a release from the queue, or both if another press is waiting behind them.
    /// Returns the button that fires in this frame, if any.
    const Button* update(Timestamp now);
    /// Forgets the oldest clicks, if more are waiting than the next few frames can take.
    void dropSurplus();

    /// After the handler of the button that fired has run.
    void answered(const Button& fired);
    /// A button that comes up under a run of presses does not fire. After this, the next press is part of no run.
    void endRun() { run_.end(); }

    /// What happened in this frame.
    bool pressBegan() const { return pressBegan_; }
    bool pressEnded() const { return pressEnded_; }
    bool backPressed() const { return backPressed_; }

    Vec2 point() const { return point_; }
    /// What the latest press landed on, if anything.
    const Node* target() const { return target_; }

private:
    bool pressWaits() const;
    void press();
    void followPointer();
    const Button* release(bool fires);
    void turnWheel(const Event& event);
    Button* buttonUnderPointer() const;

    Node& root_;
    PressRun run_{root_};
    std::deque<Event> queue_;
    Vec2 point_;
    Node* target_ = nullptr;
    Button* button_ = nullptr;
    ScrollList* list_ = nullptr;
    Vec2 listPoint_; ///< Where the list was grabbed, and once it is dragged, where it last followed to.
    bool dragging_ = false;
    bool pressBegan_ = false;
    bool pressEnded_ = false;
    bool backPressed_ = false;
};

} // namespace engine
