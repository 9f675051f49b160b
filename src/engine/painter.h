#pragma once

#include "engine/node.h"

#include <optional>

namespace engine {

/// Draws a tree of nodes, back to front.
class Painter {
public:
    Painter(Canvas& canvas, Vec2 screenSize) : canvas_(canvas), screenSize_(screenSize) {}

    void paint(const Node& root);
    /// Paints what so many switches keep out of sight, as though it were shown and at rest, and nothing else. It tells
    /// a canvas what may be wanted later.
    void paintHidden(const Node& root, int switches);

private:
    /// What a node hands down to its children.
    struct Layer {
        Transform toPixels; ///< From the middle of the screen, y up.
        Transform atRest;   ///< The same once every animation of scale has ended.
        float alpha;
        float detail;
        Rect clip;
    };

    Layer rootLayer(const Node& root) const;
    /// Only the nodes behind as many switches as `hidden` are painted, or all that are shown with none.
    void paint(const Node& node, Layer layer, std::optional<int> hidden = {});
    Placement place(const Node& node, const Layer& layer) const;

    Canvas& canvas_;
    Vec2 screenSize_;
};

} // namespace engine
