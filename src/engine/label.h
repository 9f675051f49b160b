#pragma once

#include "engine/node.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Text that is made to fit the node's size.
class Label : public Node {
public:
    Label(Node& parent, std::string_view text, const TextStyle& style, Vec2 size)
        : Node(parent, size), text_(text), style_(style) {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Fixed words that are drawn around the text, such as a unit, and are no part of it.
    Label& between(std::string_view before, std::string_view after = {});
    /// For words that are worked out each time the label is shown: while it is hidden, a canvas that rasterises ahead
    /// is given what they say at that moment, and not the text it was left with.
    void sayAhead(std::function<std::string()> words) { ahead_ = std::move(words); }

protected:
    void paint(Canvas& canvas, const Placement& at) const override;
    void paintAhead(Canvas& canvas, const Placement& at) const override;

private:
    void paintText(Canvas& canvas, const Placement& at, const std::string& text) const;

    std::string text_;
    std::function<std::string()> ahead_;
    std::string before_;
    std::string after_;
    TextStyle style_;
};

} // namespace engine
