#include "engine/painter.h"

#include <cmath>

namespace engine {
namespace {

/// Halves or doubles the detail until a picture is at most this much larger than its raster.
constexpr float greatestStretch = 1.3F;

float fittingDetail(float detail, float scale) {
    return detail * std::exp2(std::ceil(std::log2(scale / (detail * greatestStretch))));
}

} // namespace

void Painter::paint(const Node& root) {
    const float density = screenSize_.y / root.size().y;
    const Layer layer{{{}, {density, density}, 0}, 1, density, {{}, screenSize_}};
    canvas_.clip(layer.clip);
    paint(root, layer);
}

Placement Painter::place(const Node& node, const Layer& layer) const {
    const Transform& to = layer.toPixels;
    return {screenSize_ * 0.5F + Vec2{to.origin.x, -to.origin.y},
            node.size(),
            to.scale,
            to.rotation,
            layer.alpha,
            fittingDetail(layer.detail, to.scale.y)};
}

void Painter::paint(const Node& node, Layer layer) {
    if (!node.active()) return;
    layer.toPixels = layer.toPixels.then(node.toParent());
    layer.toPixels.scale = layer.toPixels.scale * node.lookScale();
    layer.alpha *= node.alpha();
    if (layer.alpha <= 0 || layer.toPixels.scale.x <= 0 || layer.toPixels.scale.y <= 0) return;
    if (node.sharp_) layer.detail = layer.toPixels.scale.y;

    const Placement placement = place(node, layer);
    const Rect bounds = Rect::around(placement.centre, placement.size * placement.scale);
    if (placement.rotation != 0 || bounds.touches(layer.clip)) node.paint(canvas_, placement);

    const Rect outerClip = layer.clip;
    if (node.clips_) {
        layer.clip = bounds.within(outerClip);
        canvas_.clip(layer.clip);
    }
    for (const auto& child : node.children()) paint(*child, layer);
    if (node.clips_) canvas_.clip(outerClip);
}

} // namespace engine
