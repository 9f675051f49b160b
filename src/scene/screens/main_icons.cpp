#include "scene/screens/main_icons.h"

#include "scene/widgets/behaviours.h"

#include <algorithm>

namespace scene {

namespace {

/// On a wide panel the row grows no further, so that its icons stay near the size of those at the sides.
constexpr float greatestScale = 1.1F;

} // namespace

Node& MainIcon::dock(Node& layer) {
    Node& frame = MainIcon::frame(layer);
    Node& row = frame.add();
    everyFrame(row, [&row, &frame] {
        const float scale = std::min(frame.size().x / dockWidth, greatestScale);
        row.setScale(scale).setSize({dockWidth, frame.size().y / scale});
    });
    return row;
}

} // namespace scene
