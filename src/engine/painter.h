#pragma once

#include "engine/node.h"

namespace engine {

/// Draws a tree of nodes, back to front.
class Painter {
public:
    Painter(Canvas& canvas, Vec2 screenSize) : canvas_(canvas), screenSize_(screenSize) {}

    void paint(const Node& root);

private:
    /// What a node hands down to its children.
    struct Layer {
        Transform toPixels; ///< From the middle of the screen, y up.
        float alpha;
        float detail;
        Rect clip;
    };

    void paint(const Node& node, Layer layer);
    Placement place(const Node& node, const Layer& layer) const;

    Canvas& canvas_;
    Vec2 screenSize_;
};

} // namespace engine
