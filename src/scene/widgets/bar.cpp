#include "scene/widgets/bar.h"

#include <algorithm>

namespace scene {

Bar::Bar(Node& parent, Vec2 size, float full, const BoxStyle& fill)
    : Node(parent, size), level_(add().setScale({0, 1})), full_(full),
      fill_(theme::rounded({fill.top, fill.bottom, 0, {}, 0, {}, 0, true})) {}

void Bar::paint(engine::Canvas& canvas, const engine::Placement& at) const {
    canvas.box(theme::track, at);
    const float share = std::min(level_.scale().x / full_, 1.F);
    if (share <= 0) return;

    // The least that it shows is a dot, so that its ends stay round.
    const Vec2 room = at.size - Vec2{2 * theme::line, 2 * theme::line};
    engine::Placement filled = at;
    filled.size = {room.y + (room.x - room.y) * share, room.y};
    filled.centre.x -= (room.x - filled.size.x) / 2 * at.scale.x;
    canvas.box(fill_, filled);
}

} // namespace scene
