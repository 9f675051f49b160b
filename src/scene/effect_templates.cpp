/*
 * Registers, under an array name and an index, the recipes from which the short-lived effects are
 * cloned. Each recipe runs later, with the node that the clone is to hang from: it builds the
 * clone there, attaches the behaviours that move or end it, and returns it. Angles are drawn at
 * random on each run, so clones of one template differ. The recipes for sparks and leaves hold
 * references, so the gallery's entries and the leaf pictures must outlive the templates.
 */
#include "scene/effect_templates.h"

#include "engine/template.h"
#include "scene/strains.h"
#include "scene/widgets/behaviours.h"

#include <fmt/core.h>

namespace scene {
namespace {

using engine::Template;

/// A leaf that flies off at an angle. It ends 15 of its parent's units out, so the parent's scale is its reach.
template <class Animation>
void throwLeaf(Node& clone, const game::LeafPictures& leaves, float degrees, float size, float start, float reach) {
    // With a reach of 360 the scale is 24, so the 15 units come to 360, counted from the start and
    // not from the clone's centre. The sprite's size is divided by the same scale: 84 becomes 3.5
    // units, which show as 84 again.
    const float scale = reach / 15;
    Node& spoke = clone.add().setRotation(degrees).setScale(scale).at(rotated(Vec2{start, 0}, degrees));
    spoke.add<Sprite>(*leaves.worn().front(), Vec2{size / scale, size / scale}).attach<Animation>(leaves);
}

Template::Recipe tapEffect(const engine::Gallery::Entry& spark) {
    return [&spark](Node& parent) -> Node& {
        // The rules scale a tap effect up a hundred times.
        auto& burst = parent.add<engine::Particles>(spark, engine::Particles::Style{0.62F, 6.4F, 9, 500ms, 220, 2.3F});
        burst.emit(3);
        burst.attach<game::destroythisobject>();
        return burst;
    };
}

Template::Recipe fallingLeaf(const game::LeafPictures& leaves) {
    return [&leaves](Node& parent) -> Node& {
        Node& clone = fadeOut(parent.add(), 650ms, 300ms);
        clone.attach<game::destroythisobject3>();
        // The angles lie up to 110 degrees to either side of -90.
        throwLeaf<game::WeedFallAnimation>(clone, leaves, parent.stage().random().between(-200, 20), 84, 230, 360);
        return clone;
    };
}

// Only the pointer to the drawing's name is kept, so it must be a literal or something else that
// outlives the template.
Template::Recipe fallingBill(const char* drawing, float size) {
    return [drawing, size](Node& parent) -> Node& {
        Node& clone = parent.add();
        clone.attach<game::WeedMoneyFallAnimation>();
        picture(clone, drawing, size).setRotation(parent.stage().random().between(-35, 35));
        return clone;
    };
}

Template::Recipe comboMark(const game::LeafPictures& leaves, int multiplier, engine::Colour colour) {
    return [&leaves, multiplier, colour](Node& parent) -> Node& {
        Node& clone = fadeOut(parent.add(), 250ms, 250ms);
        clone.attach<game::WeedboxAnimation>();
        for (int each = 0; each < multiplier; ++each) {
            // Between 90 and 270 degrees the cosine is never positive, so the leaves fly to the
            // left half. A multiplier of 2 throws two of them.
            throwLeaf<game::WeedsmallAnimation3>(clone, leaves, parent.stage().random().between(90, 270), 44, 50, 200);
        }
        Sprite& burst = picture(clone, "effects/burst", 150);
        burst.setTint(colour);
        text(popIn(burst.at({-50, 0}), 0.65F), fmt::format("x{}", multiplier), theme::title, 100);
        return clone;
    };
}

// It needs nothing but the parent, so it is a recipe by itself, and it looks up the coin on each
// run rather than when it is registered.
Node& flyingCash(Node& parent) {
    Node& clone = fadeOut(parent.add(), 250ms, 350ms);
    clone.attach<game::destroythisobject3>();
    clone
        .add<engine::Particles>(parent.stage().gallery().find("effects/coin"),
                                engine::Particles::Style{40, 420, 900, 600ms})
        .emit(5);
    picture(clone, "effects/bill_winged", 130).attach<game::WeedPacketAnimation>();
    popIn(text(clone, "Ka-ching!", theme::action, 170).at({0, 56}), 0.65F);
    return clone;
}

} // namespace

void addEffectTemplates(Node& parent, const game::LeafPictures& leaves) {
    const auto add = [&parent](const char* array, int index, Template::Recipe recipe) {
        parent.add<Template>(std::move(recipe)).named(array, index);
    };
    for (int strain = 0; strain < game::strainCount; ++strain) {
        // The index is the strain's number, and each strain has a spark of its own, while the leaf
        // recipe is the same for all.
        add("clickPrefab", strain,
            tapEffect(parent.stage().gallery().find(fmt::format("sparks/{}", strainLooks[strain].drawing))));
        add("weedPrefab", strain, fallingLeaf(leaves));
    }
    add("smallMoneyfall", 0, fallingBill("effects/bill", 104));
    add("smallMoneyfall", 1, fallingBill("effects/bill_folded", 104));
    add("bigMoneyFall", 0, fallingBill("effects/bill", 170));
    add("bigMoneyFall", 1, fallingBill("effects/bill_bundle", 150));
    // The index is not the multiplier: 0 is x2, 1 is x3, and 2 is the cash effect.
    add("labels", 0, comboMark(leaves, 2, theme::gold));
    add("labels", 1, comboMark(leaves, 3, theme::red.top));
    add("labels", 2, flyingCash);
}

} // namespace scene
