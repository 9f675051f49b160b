/*
 * Walks the node tree from the root and paints each node before its children, handing down a Layer
 * by value so that siblings don't affect each other. Two transforms are carried along: toPixels
 * says where a node is drawn now, and atRest, free of passing scales, decides the detail it is
 * rasterised at.
 */
#include "engine/painter.h"

#include <cmath>

namespace engine {
namespace {

/// Halves or doubles the detail until a picture is at most this much larger than its raster.
constexpr float greatestStretch = 1.3F;

float fittingDetail(float detail, float scale) {
    // The detail changes by whole powers of two. From a detail of 1, a scale of 2.5 gives 2, as
    // 2.5 / 2 = 1.25 is within the limit, while a scale of 3 gives 4, as 3 / 2 = 1.5 is not.
    return detail * std::exp2(std::ceil(std::log2(scale / (detail * greatestStretch))));
}

Vec2 onScreen(Vec2 screenSize, const Transform& toPixels) {
    return screenSize * 0.5F + Vec2{toPixels.origin.x, -toPixels.origin.y};
}

} // namespace

Painter::Layer Painter::rootLayer(const Node& root) const {
    const float density = screenSize_.y / root.size().y;
    const Transform toPixels{{}, {density, density}, 0};
    return {toPixels, toPixels, 1, density, {{}, screenSize_}};
}

void Painter::paint(const Node& root) {
    const Layer layer = rootLayer(root);
    canvas_.clip(layer.clip);
    paint(root, layer);
}

void Painter::paintHidden(const Node& root, int switches) {
    const Layer layer = rootLayer(root);
    canvas_.clip(layer.clip);
    paint(root, layer, switches);
}

Placement Painter::place(const Node& node, const Layer& layer) const {
    const Transform& to = layer.toPixels;
    return {onScreen(screenSize_, to),
            node.size(),
            to.scale,
            to.rotation,
            layer.alpha,
            fittingDetail(layer.detail, layer.atRest.scale.y),
            onScreen(screenSize_, layer.atRest)};
}

void Painter::paint(const Node& node, Layer layer, std::optional<int> hidden) {
    // Each inactive node on the way down uses up one switch. With hidden at 1, the first one
    // brings it to 0 and is painted, and another inactive node below it ends the descent.
    if (!node.active() && (!hidden || --*hidden < 0)) return;
    Transform resting = node.toParent();
    resting.scale = node.restingScale();
    layer.toPixels = layer.toPixels.then(node.toParent());
    layer.toPixels.scale = layer.toPixels.scale * node.lookScale();
    layer.atRest = layer.atRest.then(resting);
    // What is hidden is painted as it will be shown, once it has come to rest.
    if (hidden) layer.toPixels = layer.atRest;
    layer.alpha *= node.alpha();
    if ((layer.alpha <= 0 && !hidden) || layer.toPixels.scale.x <= 0 || layer.toPixels.scale.y <= 0) return;
    // With detail equal to the scale, fittingDetail rounds log2(1 / 1.3) up to 0 and leaves the
    // detail as it is.
    if (node.sharp_) layer.detail = layer.atRest.scale.y;

    const Placement placement = place(node, layer);
    const Rect bounds = Rect::around(placement.centre, placement.size * placement.scale);
    // The bounds ignore rotation, so a turned node is painted without this test.
    if (placement.rotation != 0 || bounds.touches(layer.clip)) {
        if (!hidden) {
            node.paint(canvas_, placement);
        } else if (*hidden == 0) {
            node.paintAhead(canvas_, placement);
        }
    }

    const Rect outerClip = layer.clip;
    if (node.clips_) {
        layer.clip = bounds.within(outerClip);
        canvas_.clip(layer.clip);
    }
    for (const auto& child : node.children()) paint(*child, layer, hidden);
    // The canvas keeps one current clip, so the outer one must be set again for the siblings that
    // follow.
    if (node.clips_) canvas_.clip(outerClip);
}

} // namespace engine
