#pragma once

#include "scene/widgets/behaviours.h"

namespace scene {

/// A strip along the top of the screen, hidden at first, that takes no presses.
struct Toast {
    Toast(Node& layer, std::string_view icon, std::string_view heading, const BoxStyle& style)
        : node(popIn(layer.add<Box>(style, Vec2{720, 148}).at(anchor::top, {0, -86}).hide())),
          words(text(node, {}, theme::caption.aligned(TextStyle::Align::Left), 570, 2)) {
        picture(node, icon, 96).at(anchor::left, {68, 4});
        text(node, heading, theme::action.coloured(theme::gold).aligned(TextStyle::Align::Left), 570).at({56, 42});
        words.at({56, -14});
    }

    Node& node;
    Label& words;
};

} // namespace scene
