/*
 * Builds popups as a hidden root with a backdrop and a card on it. A `Dialog` is a short-lived
 * builder: it stacks rows downwards and resizes the card after each, while the nodes stay in the
 * scene when it is gone. The other adding methods, but for the close button, go through `row`, so
 * the order of calls is the order on screen.
 */
#include "scene/widgets/dialog.h"

#include "scene/widgets/behaviours.h"
#include "scene/widgets/shower.h"

namespace scene {
namespace {

// The ribbon is 92 high and centred on the card's top edge, so it reaches 46 into the card; 16
// more make the usual gap.
constexpr float underRibbon = 62;
constexpr float rowGap = 16;
constexpr float bottomMargin = 22;
/// A backdrop reaches this far past its layer, to the screen's edges.
constexpr float overhang = 4000;

} // namespace

Node& popup(Node& layer, const std::string& name, const BoxStyle& backdrop) {
    Node& root = layer.add().fill().named(name).hide();
    // Added first, so that the popup's content lies in front of it and can still be pressed.
    root.add<Box>(backdrop).fill(-overhang).takePresses();
    return root;
}

// The card is given its size by `row`. Rows hang from a node at its top edge, so those already
// placed keep their distance from the ribbon as it grows.
Dialog::Dialog(Node& parent, std::string_view title, const BoxStyle& ribbon)
    : card_(popIn(parent.add<Box>(theme::card).at({0, -20}))), rows_(card_.add().at(anchor::top, {})),
      filled_(underRibbon) {
    Node& plate = card_.add<Box>(ribbon, Vec2{500, 92}).at(anchor::top, {});
    title_ = &scene::text(plate, title, theme::title, 460);
    title_->at({0, 4});
}

Node& Dialog::row(float height) {
    Node& added = rows_.add(Vec2{innerWidth, height}).at({0, -filled_ - height / 2});
    filled_ += height + rowGap;
    card_.setSize({width, filled_ + bottomMargin});
    return added;
}

Node& Dialog::picture(std::string_view name, float height) {
    Node& added = row(height);
    rays(added, height * 1.45F, theme::gold);
    // The member of the same name hides the free function, hence `scene::`.
    scene::picture(added, name, height);
    return added;
}

Sprite& Dialog::celebrate(std::string_view name, float height) {
    Node& added = row(height);
    rays(added, height * 1.45F, theme::gold);
    // Between the rays and the prize, so that the shower comes from behind the prize.
    shower(added);
    Sprite& prize = scene::picture(added, name, height * 0.9F);
    throb(prize, 1.07F);
    return prize;
}

Label& Dialog::text(std::string_view words, int lines, const TextStyle& style) {
    return scene::text(row(style.size * theme::lineSpacing * static_cast<float>(lines)), words, style, innerWidth,
                       lines);
}

Label& Dialog::figure(std::string_view icon, std::string_view before) {
    Node& plate = row(theme::touch).add<Box>(theme::rounded(theme::inset), Vec2{380, theme::touch});
    scene::picture(plate, icon, 84).at(anchor::left, {66, 0});
    Label& amount = scene::text(plate, {}, theme::headline, 230).between(before);
    amount.at({40, 0});
    return amount;
}

Node& Dialog::choices(std::initializer_list<Choice> choices) {
    Node& line = row(theme::touch);
    const bool pair = choices.size() > 1;
    float x = pair ? -(halfButton.x + theme::gap) / 2 : 0;
    for (const Choice& choice : choices) {
        button(line, choice.handler, choice.caption, choice.style, pair ? halfButton : wideButton).at({x, 0});
        // Flips to the other side: a pair lies at -165 and 165. A third button would land on the
        // first, so two are the most.
        x = -x;
    }
    return line;
}

void Dialog::closeButton(std::string_view handler) {
    scene::closeButton(card_, handler).at(anchor::topRight, {-36, -6});
}

// Stays hidden until its node is shown. With a picture of 220, words of 108 and a button of 104,
// the rows and their gaps fill 62 + 236 + 124 + 120 = 542, and the card is 564 high.
void addNotice(Node& layer, const Notice& notice) {
    Dialog dialog(popup(layer, notice.name), notice.title, notice.ribbon);
    dialog.picture(notice.picture);
    dialog.text(notice.words, 3);
    dialog.choices({notice.choice});
}

} // namespace scene
