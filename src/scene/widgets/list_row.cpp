/*
 * Lays out list rows as a picture on the left, text in the middle and a button on the right.
 * `slot` finds a row's place, a `ListRow` fills it with a card, and the caller puts a
 * `PriceButton` into `end`. The margins of `middle` follow from the picture's width and the
 * button's size, so the three parts stay clear of each other.
 */
#include "scene/widgets/list_row.h"

#include "scene/widgets/behaviours.h"

namespace scene {
namespace {

constexpr float rowGap = 8;
constexpr float platePadding = 5;
/// The middle of the card's face, which its lip pushes up.
constexpr float faceY = 2;
/// Of a price that follows its currency's picture.
constexpr Vec2 pricePlace{22, 0};

// The button itself is grey, and a green face covers it while the price can be paid. What is added
// later lies over both.
Button& greyable(Node& parent, std::string_view handler, std::function<bool()> affordable) {
    Button& made = button(parent, handler, {}, theme::greyed, ListRow::buttonSize);
    showWhile(made.add<Box>(theme::green).fill(), std::move(affordable));
    return made;
}

} // namespace

Node& ListRow::slot(Node& content, int index, float height) {
    // At the usual height the rows' middles are at -66, -206, -346 and so on. The index is
    // multiplied by this row's own height, so rows that share a list need the same one.
    return content.add(Vec2{0, height})
        .at({0, -(height + rowGap) * static_cast<float>(index) - height / 2})
        .fillWidth(0, 12);
}

ListRow::ListRow(Node& slot, float pictureWidth)
    : card_(slot.add<Box>(theme::row).fill()), highlight_(card_.add<Box>(theme::highlight).fill().hide()),
      pictureWidth_(pictureWidth) {}

Node& ListRow::picture(std::string_view name, float roomUnder) {
    const Vec2 size{pictureWidth_, 104};
    Node& plate = card_.add<Box>(theme::inset, size).at(anchor::left, {theme::gap + size.x / 2, faceY});
    // The second call keeps `roomUnder` free at the bottom: with 24, the picture is 104 - 5 - 29 =
    // 70 high.
    scene::picture(plate, name, 0).fill(platePadding).fillHeight(platePadding, platePadding + roomUnder);
    return plate;
}

Node& ListRow::middle(float y, float height) {
    return card_.add(Vec2{0, height})
        .at({0, y + faceY})
        .fillWidth(pictureWidth_ + 2 * theme::gap, buttonSize.x + theme::gap + 6);
}

Label& ListRow::line(std::string_view words, const TextStyle& style, float y, int lines) {
    // The room has no height, so the label is centred on `y`, however many lines it has.
    Label& label = text(middle(y, 0), words, style.aligned(TextStyle::Align::Left), 0, lines);
    label.fillWidth();
    return label;
}

Node& ListRow::end() {
    return card_.add(buttonSize).at(anchor::right, {-theme::gap - buttonSize.x / 2, faceY});
}

PriceButton::PriceButton(Node& parent, std::string_view handler, std::string_view picture,
                         std::function<bool()> affordable)
    : button(greyable(parent, handler, std::move(affordable))), tag(button.add().at({0, 4})),
      currency(scene::picture(tag, picture, 44)), price(text(tag, {}, theme::outlined(30), 128)) {
    currency.at({-63, 0});
    price.at(pricePlace);
}

void PriceButton::onlyWhilePriced(std::function<bool()> priced) const {
    // The tag does the watching, since a hidden coin would get no calls. The lambda binds the
    // nodes and not this struct, which may be gone by then.
    everyFrame(tag, [&currency = currency, &price = price, priced = std::move(priced)] {
        const bool hasPrice = priced();
        currency.setActive(hasPrice);
        price.at(hasPrice ? pricePlace : Vec2{});
    });
}

} // namespace scene
