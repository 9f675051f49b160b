/*
 * Draws a text with its fixed words around it, and tells the stage when the text changes while the
 * label is hidden.
 */
#include "engine/label.h"

#include "engine/stage.h"

namespace engine {

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    if (!visible()) stage().noteHiddenChange();
}

Label& Label::between(std::string_view before, std::string_view after) {
    before_ = before;
    after_ = after;
    return *this;
}

void Label::paint(Canvas& canvas, const Placement& at) const {
    paintText(canvas, at, text_);
}

void Label::paintAhead(Canvas& canvas, const Placement& at) const {
    paintText(canvas, at, ahead_ ? ahead_() : text_);
}

void Label::paintText(Canvas& canvas, const Placement& at, const std::string& text) const {
    // An empty text draws nothing at all, not even the fixed words around it.
    if (!text.empty()) canvas.text(stage().typeset(before_ + text + after_), style_, at);
}

} // namespace engine
