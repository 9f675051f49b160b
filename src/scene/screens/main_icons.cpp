#include "scene/screens/main_icons.h"

#include "scene/widgets/behaviours.h"

#include <algorithm>

namespace scene {

Node& MainIcon::dock(Node& layer) {
    Node& frame = MainIcon::frame(layer);
    Node& row = frame.add();
    everyFrame(row, [&row, &frame] {
        const float scale = std::min(1.F, frame.size().x / dockWidth);
        row.setScale(scale).setSize({dockWidth, frame.size().y / scale});
    });
    return row;
}

} // namespace scene
