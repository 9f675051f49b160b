#pragma once

#include "scene/widgets/basics.h"

namespace scene {

/// A progress bar. It shows the horizontal scale of its `level()` node, and never draws outside its frame.
class Bar : public Node {
public:
    /// `full` is the scale that fills it.
    Bar(Node& parent, Vec2 size, float full, const BoxStyle& fill = theme::green);

    Node& level() const { return level_; }

protected:
    void paint(engine::Canvas& canvas, const engine::Placement& at) const override;

private:
    Node& level_;
    float full_;
    BoxStyle fill_;
};

} // namespace scene
