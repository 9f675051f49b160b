/*
 * Builds the packet that the player taps, with its rays, its effects, the plate below it and the
 * tutorial hand. Nodes are created once and given names by which they can be found; a callback
 * then fits them to the layer's height each frame and squashes the packet when a press begins on
 * it.
 */
#include "scene/screens/main_icons.h"
#include "scene/screens/screens.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/packet_look.h"

#include <algorithm>

namespace scene {
namespace {

constexpr float greatestScale = 1.12F;
constexpr float plateHeight = 132; ///< The title and the money per tap.
constexpr Vec2 squashed{1.05F, 0.93F};

Node& addPlate(Node& parent) {
    Node& plate = parent.add();
    text(plate, {}, theme::title, 430).at({0, 30}).named("bigneerLabel");
    Node& chip = plate.add<Box>(theme::chip, Vec2{440, 52}).at({0, -30});
    text(chip, {}, theme::strong.coloured(theme::gold), 410).between({}, " / Click").named("weedPerClickLabel");
    return plate;
}

void addHand(Node& parent) {
    Node& hand = parent.add().named("tutorialHand").hide();
    throb(picture(hand, "scenery/hand", 240).at({70, -130}).setRotation(18), 1.14F);
    Node& bubble = hand.add<Box>(theme::rounded(theme::row), Vec2{440, 92}).at({0, 180});
    text(bubble, "Click the packet!", theme::headline, 400).at({0, 2});
}

} // namespace

void addPacket(Node& layer, bool testMode) {
    const float above = displayHeight + (testMode ? testToolsHeight : 0);
    // Centre of the space left between the top bars and the dock with the plate. With 300 taken
    // above and a dock of 200, it is (200 + 132 - 300) / 2 = 16 above the layer's centre.
    const Vec2 middle{0, (dockHeight + plateHeight - above) / 2};
    rays(layer, 1000, theme::gold).at(middle);
    // Effects hang on nodes that are never hidden, or their clones would wait there and pile up.
    // They lie behind the packet, which stays in plain view even under an auto-clicker.
    Node& effects = layer.add().at(middle).keepSharp();
    effects.add().named("myobjectposparentweed");
    effects.add().at({0, 90}).named("myobjectpos");
    layer.add().named("myobjectpos1");

    Node& group = layer.add().at(middle).named("weedpacket");
    Node& sized = group.add().keepSharp();
    Node& target = sized.add(packetSize - Vec2{40, 0}).takePresses().named("WeedPacket");
    Node& look = sized.add().named("weedpacketscale");
    addPacketLook(look);
    Node& plate = addPlate(group);

    addHand(sized);

    everyFrame(group, [&layer, &effects, &sized, &target, &look, &plate, above] {
        const float room = layer.size().y - above - dockHeight - plateHeight - theme::gap;
        const float scale = std::min(room / packetSize.y, greatestScale);
        sized.setScale(scale);
        effects.setScale(scale / greatestScale);
        // Half the drawn packet plus half the plate puts the plate's top edge against the packet's
        // bottom edge at any scale.
        plate.at({0, -(packetSize.y * scale + plateHeight) / 2});

        const engine::Input& input = layer.stage().input();
        // The squash goes on the look: sized gets a new scale each frame, which would wipe it out,
        // and the area that takes presses must not shrink.
        if (input.pressBegan() && input.target() == &target) look.setScale(squashed);
    });
}

} // namespace scene
