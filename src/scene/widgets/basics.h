#pragma once

#include "engine/box.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "scene/theme.h"

#include <string_view>

namespace scene {

using engine::Box;
using engine::BoxStyle;
using engine::Button;
using engine::Label;
using engine::Node;
using engine::Sprite;
using engine::TextStyle;
using engine::Vec2;
namespace anchor = engine::anchor;
using namespace std::chrono_literals;

/// A drawing of the assets, or a colour glyph, in a square.
Sprite& picture(Node& parent, std::string_view name, float size);

/// Room for so many lines of text, `width` wide.
Label& text(Node& parent, std::string_view words, const TextStyle& style, float width, int lines = 1);

/// Slowly turning rays, to put behind something.
Node& rays(Node& parent, float size, engine::Colour tint = theme::white);

/// The look of a button, without being one: for a choice that is greyed out.
Node& buttonFace(Node& parent, std::string_view caption, const BoxStyle& style, Vec2 size);

/// Without a caption, the caller fills it.
Button& button(Node& parent, std::string_view handler, std::string_view caption, const BoxStyle& style, Vec2 size);

/// A button with a small picture before its caption.
Button& pictureButton(Node& parent, std::string_view handler, std::string_view icon, std::string_view caption,
                      const BoxStyle& style, Vec2 size);

Button& closeButton(Node& parent, std::string_view handler);

/// The look of one of the main screen's round icons, on a node of `iconSize`.
Node& dressIcon(Node& node, std::string_view icon, std::string_view caption);
inline constexpr Vec2 iconSize{116, 140};

/// A throbbing mark on an icon's corner, hidden at first.
Node& badge(Node& icon);

} // namespace scene
