/*
 * Draws the packet as a stack of sprites, and a second stack that copies what the first one shows.
 * `addPacketLook` registers its sprites by name, and `worn` finds through those names which one is
 * on show. `addPacketReflection` looks them up at once, so the packet has to be added before it.
 */
#include "scene/widgets/packet_look.h"

#include "scene/pictures.h"
#include "scene/widgets/behaviours.h"

namespace scene {
namespace {

namespace family = game::family;

struct Layer {
    family::Index family;
    const char* name;
    float size;
    float y;
    bool oneToEachItem; ///< The rules show one of an array of sprites, where otherwise they change one's picture.
};

/// From the back to the front.
constexpr auto layers = std::to_array<Layer>({
    {family::body, "body", packetSize.y, 0, false},
    {family::weed, "weed", 268, 15, true},
    {family::middle, "middle", packetSize.x, -210, false},
    {family::top, "tops", packetSize.x, 245, true},
});

Sprite& addSprite(Node& parent, const Layer& layer, std::string_view name) {
    Sprite& sprite = picture(parent, name, layer.size);
    sprite.at({0, layer.y});
    return sprite;
}

const Sprite& worn(const engine::Directory& scene, const Layer& layer) {
    if (!layer.oneToEachItem) return scene.get<Sprite>(layer.name);
    const auto sprites = scene.array<Sprite>(layer.name, family::sizes[layer.family]);
    // One sprite of the array must be active, since the result is used without a check. The look
    // starts with item number 1 active for this.
    return **std::ranges::find_if(sprites, &Node::active);
}

} // namespace

void addPacketLook(Node& parent) {
    for (const Layer& layer : layers) {
        for (const game::Item& item : game::items) {
            if (item.family != layer.family) continue;
            if (layer.oneToEachItem) {
                addSprite(parent, layer, pictureOf(item)).named(layer.name, item.element).setActive(item.number == 1);
            } else if (item.number == 1) {
                // One sprite serves the whole family and starts with the picture of item number 1.
                addSprite(parent, layer, pictureOf(item)).named(layer.name);
            }
        }
    }
}

void addPacketReflection(Node& parent) {
    const engine::Directory& scene = parent.stage().directory();
    for (const Layer& layer : layers) {
        // The copies get no name, so lookups still find the originals.
        Sprite& copy = addSprite(parent, layer, worn(scene, layer).pictureName());
        // A change shows up within about 100 ms. `layer` may be held by reference, as it lies in a
        // constant array that outlives the scene.
        every(copy, 100ms, [&copy, &scene, &layer] { copy.setPicture(worn(scene, layer).pictureName()); });
    }
}

} // namespace scene
