/*
 * Puts the small building blocks of the screens together from engine nodes. Each function adds its
 * nodes under the one it is given and returns a node for the caller to place or fill. The larger
 * ones are made of the smaller: buttons stack a face, a picture and a caption, and captions go
 * through `text`, which works out their height.
 */
#include "scene/widgets/basics.h"

#include "game/core/effect_components.h"
#include "scene/widgets/behaviours.h"

namespace scene {
namespace {

/// The middle of a raised face, which its lip pushes up.
constexpr Vec2 onFace{0, 4};

} // namespace

Sprite& picture(Node& parent, std::string_view name, float size) {
    engine::Gallery& gallery = parent.stage().gallery();
    // A first byte of 0x80 or more is not ASCII, so the name is taken for a UTF-8 glyph and
    // defined before a sprite asks for it. The cast matters where char is signed. The name must
    // not be empty, since its first byte is read.
    const bool isGlyph = static_cast<unsigned char>(name.front()) >= 0x80;
    if (isGlyph) gallery.define(std::string(name), {engine::Picture::Kind::Glyph, std::string(name)});
    return parent.add<Sprite>(name, Vec2{size, size});
}

Label& text(Node& parent, std::string_view words, const TextStyle& style, float width, int lines) {
    return parent.add<Label>(words, style, Vec2{width, style.size * theme::lineSpacing * static_cast<float>(lines)});
}

Node& rays(Node& parent, float size, engine::Colour tint) {
    // A sprite to each ray: as one picture, the gaps between them would cost as much to draw as the rays.
    constexpr int degreesApart = 30;
    Node& wheel = parent.add();
    wheel.attach<game::WeedMoneyRotateAnimation>();
    for (int degrees = 0; degrees < 360; degrees += degreesApart) {
        Node& spoke = wheel.add().setRotation(static_cast<float>(degrees));
        Sprite& ray = picture(spoke, "scenery/ray", size / 2);
        // Each ray is half the wheel wide and sits a quarter out, so it runs from the hub to the
        // rim: at size 200 it covers 0 to 100.
        ray.at({size / 4, 0});
        ray.setTint(tint);
    }
    return wheel;
}

Node& buttonFace(Node& parent, std::string_view caption, const BoxStyle& style, Vec2 size) {
    Node& face = parent.add<Box>(style, size);
    text(face, caption, theme::action, 0).at(onFace).fillWidth(theme::gap, theme::gap);
    return face;
}

Button& button(Node& parent, std::string_view handler, std::string_view caption, const BoxStyle& style, Vec2 size) {
    auto& made = parent.add<Button>(std::string(handler), size);
    buttonFace(made, caption, style, {}).fill();
    return made;
}

Button& pictureButton(Node& parent, std::string_view handler, std::string_view icon, std::string_view caption,
                      const BoxStyle& style, Vec2 size) {
    // The face gets an empty caption, as the real one must start after the icon, which ends at 54
    // + 34 = 88; the caption begins at 94.
    Button& made = button(parent, handler, {}, style, size);
    picture(made, icon, 68).at(anchor::left, onFace + Vec2{54, 0});
    text(made, caption, theme::action, 0).at(onFace).fillWidth(94, 2 * theme::gap);
    return made;
}

Button& closeButton(Node& parent, std::string_view handler) {
    auto& made = parent.add<Button>(std::string(handler), Vec2{theme::touch, theme::touch});
    // The disc is smaller than the button, which keeps the full touch size around it.
    made.add<Box>(theme::rounded(theme::red), Vec2{84, 84});
    picture(made, "icons/close", 44).at(onFace);
    return made;
}

Node& dressIcon(Node& node, std::string_view icon, std::string_view caption) {
    Node& plate = node.add<Box>(theme::rounded(theme::row), Vec2{108, 108}).at({0, 14});
    picture(plate, icon, 88).at(onFace);
    text(node, caption, theme::caption, 126).at({0, -52});
    return node;
}

Node& badge(Node& icon) {
    // The picture itself is returned, so showing that node is what reveals the mark.
    return throb(picture(icon, "icons/alert", 48).at({40, 52}).hide(), 1.2F);
}

} // namespace scene
