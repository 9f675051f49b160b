#include "engine/label.h"

#include "engine/stage.h"

namespace engine {

void Label::paint(Canvas& canvas, const Placement& at) const {
    if (!text_.empty()) canvas.text(stage().typeset(text_), style_, at);
}

} // namespace engine
