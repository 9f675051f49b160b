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
    /// Adds a press to the run, or begins a new one with it. Returns whether its target came up during the run.
    bool surprises(Vec2 point, const Node* target);
    void end() { aim_.reset(); }

private:
    struct Press {
        Vec2 point;
        const Node* target;
    };

    Node& root_;
    std::optional<Press> aim_; ///< The last press before anything came up.
    Vec2 lastPoint_;
    Timestamp::duration rested_{};
    Timestamp now_;
};

} // namespace engine
