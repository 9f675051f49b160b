#pragma once

#include "engine/geometry.h"
#include "engine/time.h"

#include <optional>

namespace engine {

class Node;

/// Presses on one spot, each soon after the last. Whoever drums like that is not looking at what comes up under them.
class PressRun {
public:
    explicit PressRun(Node& root) : root_(root) {}

    /// Once a frame.
    void passTime(Timestamp now);
    /// Adds a press to the run, or begins a new one with it.
    void add(Vec2 point, const Node* target);
    /// Whether the latest press's target came up during the run, so that the finger was not aimed at it.
    bool heldBack() const { return heldBack_; }
    /// The button that the latest press fired has hidden itself, as a close does. A second tap on it is slower than
    /// drumming, so the run waits longer for the next press.
    void aimHid() { aimHid_ = true; }
    void end();

private:
    /// Where a node lies among its siblings.
    struct Place {
        const Node* parent = nullptr;
        Rect area;

        static Place of(const Node* node);
        friend bool operator==(const Place&, const Place&) = default;
    };
    struct Press {
        Vec2 point;
        const Node* target;
        Place place;
    };

    Node& root_;
    std::optional<Press> aim_; ///< The last press before anything came up.
    Vec2 lastPoint_;
    Timestamp::duration rested_{};
    Timestamp now_;
    bool heldBack_ = false;
    bool aimHid_ = false;
};

} // namespace engine
