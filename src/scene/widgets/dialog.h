#pragma once

#include "scene/widgets/basics.h"

#include <initializer_list>

namespace scene {

/// A hidden, named node whose backdrop covers the screen and takes every press.
Node& popup(Node& layer, const std::string& name, const BoxStyle& backdrop = theme::backdrop);

/// A cream card under a title ribbon. It grows as rows are added, from the top down.
class Dialog {
public:
    struct Choice {
        std::string_view handler;
        std::string_view caption;
        BoxStyle style = theme::green;
    };

    static constexpr float width = 704;
    static constexpr float innerWidth = width - 56;
    static constexpr Vec2 wideButton{440, theme::touch};
    static constexpr Vec2 halfButton{(innerWidth - theme::gap) / 2, theme::touch};

    Dialog(Node& parent, std::string_view title, const BoxStyle& ribbon = theme::green);

    Label& title() const { return *title_; }

    Node& row(float height);
    /// On golden rays. Returns the row, to put more into.
    Node& picture(std::string_view name, float height = 220);
    /// The same with coins and bills leaping from behind it. Returns the picture.
    Sprite& celebrate(std::string_view name, float height = 220);
    Label& text(std::string_view words, int lines, const TextStyle& style = theme::body);
    /// A picture and a large figure side by side. Returns the figure.
    Label& figure(std::string_view icon, std::string_view before = {});
    /// One wide button, or two side by side. Returns the row, whose children they are.
    Node& choices(std::initializer_list<Choice> choices);
    void closeButton(std::string_view handler);

private:
    Node& card_;
    Node& rows_; ///< Under the ribbon.
    Label* title_ = nullptr;
    float filled_;
};

/// The commonest popup: a picture, a few words and one button.
struct Notice {
    std::string name;
    std::string_view title;
    std::string_view picture;
    std::string_view words;
    Dialog::Choice choice;
    BoxStyle ribbon = theme::green;
};

void addNotice(Node& layer, const Notice& notice);

} // namespace scene
