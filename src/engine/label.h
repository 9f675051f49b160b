#pragma once

#include "engine/node.h"

#include <string>
#include <string_view>

namespace engine {

/// Text that is made to fit the node's size.
class Label : public Node {
public:
    Label(Node& parent, std::string_view text, const TextStyle& style, Vec2 size)
        : Node(parent, size), text_(text), style_(style) {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_ = text; }

protected:
    void paint(Canvas& canvas, const Placement& at) const override;

private:
    std::string text_;
    TextStyle style_;
};

} // namespace engine
