#pragma once

#include "scene/widgets/basics.h"

namespace scene {

/// A row of a list: a picture, up to three lines of text, and a button on the right.
class ListRow {
public:
    static constexpr float usualHeight = 132;
    static constexpr Vec2 buttonSize{188, theme::touch};

    /// The row's place in a list's content. It spans the list but for the scroll thumb.
    static Node& slot(Node& content, int index, float height = usualHeight);

    /// Fills the slot.
    explicit ListRow(Node& slot, float pictureWidth = 108);

    /// Returns the plate that the picture lies on, with so much room left under it.
    Node& picture(std::string_view name, float roomUnder = 0);
    /// A space between the picture and the button, `y` above the row's middle.
    Node& middle(float y, float height);
    Label& line(std::string_view words, const TextStyle& style, float y, int lines = 1);
    /// Where the button goes.
    Node& end();
    /// The mark of the row that was used last, hidden at first.
    Node& highlight() const { return highlight_; }

private:
    Node& card_;
    Node& highlight_;
    float pictureWidth_;
};

/// A button with a picture of the currency and a price, greyed while `affordable` says no. It can be pressed either
/// way.
struct PriceButton {
    /// `picture` is the currency's.
    PriceButton(Node& parent, std::string_view handler, std::string_view picture, std::function<bool()> affordable);

    /// While `priced` says no, the price stands alone in the middle: a maxed row's "-" shows no coin.
    void onlyWhilePriced(std::function<bool()> priced) const;

    Button& button;
    Node& tag; ///< The picture and the price.
    Sprite& currency;
    Label& price;
};

} // namespace scene
