/*
 * Draws a styled box at its node's placement, from its own copy of the style.
 */
#pragma once

#include "engine/node.h"

namespace engine {

class Box : public Node {
public:
    Box(Node& parent, const BoxStyle& style, Vec2 size = {}) : Node(parent, size), style_(style) {}

protected:
    void paint(Canvas& canvas, const Placement& at) const override { canvas.box(style_, at); }

private:
    BoxStyle style_;
};

} // namespace engine
