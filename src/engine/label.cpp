#include "engine/label.h"

#include "engine/stage.h"

namespace engine {

Label& Label::between(std::string_view before, std::string_view after) {
    before_ = before;
    after_ = after;
    return *this;
}

void Label::paint(Canvas& canvas, const Placement& at) const {
    if (!text_.empty()) canvas.text(stage().typeset(before_ + text_ + after_), style_, at);
}

} // namespace engine
