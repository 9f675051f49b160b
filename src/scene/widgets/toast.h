#pragma once

#include "scene/widgets/basics.h"

namespace scene {

/// A small card near the bottom of the screen, hidden at first, that takes no presses.
struct Toast {
    Toast(Node& layer, std::string_view icon, std::string_view heading);

    Node& node;
    Label& words;
};

} // namespace scene
