#include "scene/pictures.h"
#include "scene/screens/main_icons.h"
#include "scene/screens/screens.h"
#include "scene/widgets/behaviours.h"

#include <algorithm>

namespace scene {
namespace {

constexpr Vec2 packetSize{480, 640};
constexpr float greatestScale = 1.12F;
constexpr float plateHeight = 132; ///< The title and the money per tap.
constexpr Vec2 squashed{1.05F, 0.93F};

// The layers, where they lie on the body's drawing.
constexpr Vec2 windowAt{0, 15};
constexpr Vec2 coverAt{0, -210};
constexpr Vec2 topAt{0, 245};

/// It wears the first item of each family until the rules dress it.
void addLayers(Node& packet) {
    Node& body = packet.add();
    Node& window = packet.add().at(windowAt);
    Node& cover = packet.add().at(coverAt);
    Node& top = packet.add().at(topAt);
    for (const game::Item& item : game::items) {
        const auto add = [&item](Node& place, float size) -> Node& {
            return picture(place, pictureOf(item), size).setActive(item.number == 1);
        };
        if (item.family == game::family::top) add(top, packetSize.x).named("tops", item.element);
        if (item.family == game::family::weed) add(window, 268).named("weed", item.element);
        if (item.number > 1) continue;
        if (item.family == game::family::middle) add(cover, packetSize.x).named("middle");
        if (item.family == game::family::body) add(body, packetSize.y).named("body");
    }
}

Node& addPlate(Node& parent) {
    Node& plate = parent.add();
    text(plate, {}, theme::title, 490).at({0, 30}).named("bigneerLabel");
    Node& chip = plate.add<Box>(theme::chip, Vec2{440, 52}).at({0, -30});
    text(chip, {}, theme::strong.coloured(theme::gold), 410).between({}, " / Click").named("weedPerClickLabel");
    return plate;
}

void addHand(Node& parent) {
    Node& hand = parent.add().named("tutorialHand").hide();
    throb(picture(hand, "scenery/hand", 240).at({70, -130}).setRotation(18), 1.14F);
    Node& bubble = hand.add<Box>(theme::rounded(theme::row), Vec2{400, 84}).at({0, 190});
    text(bubble, "Tap the packet!", theme::headline, 360).at({0, 2});
}

} // namespace

void addPacket(Node& layer, bool testMode) {
    const float above = displayHeight + (testMode ? testToolsHeight : 0);
    const Vec2 middle{0, (dockHeight + plateHeight - above) / 2};
    rays(layer, 1000).at(middle);
    // Effects hang on nodes that are never hidden, or their clones would wait there and pile up.
    layer.add().named("myobjectpos1");

    Node& group = layer.add().at(middle).named("weedpacket");
    Node& sized = group.add().keepSharp();
    Node& target = sized.add(packetSize - Vec2{40, 0}).takePresses().named("WeedPacket");
    Node& look = sized.add().named("weedpacketscale");
    addLayers(look);
    Node& plate = addPlate(group);

    layer.add().at(middle).named("myobjectposparentweed");
    layer.add().at(middle + Vec2{0, 90}).named("myobjectpos");
    addHand(layer.add().at(middle));

    everyFrame(group, [&layer, &sized, &target, &look, &plate, above] {
        const float room = layer.size().y - above - dockHeight - plateHeight - theme::gap;
        const float scale = std::min(room / packetSize.y, greatestScale);
        sized.setScale(scale);
        plate.at({0, -(packetSize.y * scale + plateHeight) / 2});

        const engine::Input& input = layer.stage().input();
        if (input.pressBegan() && input.target() == &target) look.setScale(squashed);
    });
}

} // namespace scene
