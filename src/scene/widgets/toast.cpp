#include "scene/widgets/toast.h"

#include "scene/screens/main_icons.h"
#include "scene/widgets/behaviours.h"

namespace scene {
namespace {

/// It fits between the main screen's side icons.
constexpr Vec2 size{508, 148};
constexpr float textWidth = 420;
constexpr float textX = 32;

bool mainScreenIsUncovered(engine::Stage& stage) {
    const Node& packet = stage.directory().get("WeedPacket");
    return stage.root().hit(packet.toCanvas().origin) == &packet;
}

} // namespace

Toast::Toast(Node& layer, std::string_view icon, std::string_view heading)
    : node(popIn(layer.add<Box>(theme::card, size).hide())),
      words(text(node, {}, theme::gain.coloured(theme::ink).aligned(TextStyle::Align::Left), textWidth, 2)) {
    picture(node, icon, 58).at(anchor::left, {42, 6});
    text(node, heading, theme::strong.coloured(theme::pine).aligned(TextStyle::Align::Left), textWidth).at({textX, 42});
    words.at({textX, -14});

    // It keeps clear of the bottom bar for as long as that can be used.
    everyFrame(node, [&card = node] {
        const float floor = mainScreenIsUncovered(card.stage()) ? dockHeight : 0;
        card.at(anchor::bottom, {0, floor + theme::gap + size.y / 2});
    });
}

} // namespace scene
