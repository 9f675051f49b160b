#pragma once

#include "scene/widgets/behaviours.h"

namespace scene {

/// A card along the top of the screen, hidden at first, that takes no presses.
struct Toast {
    Toast(Node& layer, std::string_view icon, std::string_view heading)
        : node(popIn(layer.add<Box>(theme::card, Vec2{720, 160}).at(anchor::top, {0, -90}).hide())),
          words(text(node, {}, theme::gain.coloured(theme::ink).aligned(TextStyle::Align::Left), 570, 2)) {
        picture(node, icon, 96).at(anchor::left, {72, 6});
        text(node, heading, theme::strong.coloured(theme::pine).aligned(TextStyle::Align::Left), 570).at({60, 44});
        words.at({60, -12});
    }

    Node& node;
    Label& words;
};

} // namespace scene
