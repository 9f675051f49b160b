#pragma once

#include "platform/drawing/pixel_size.h"

#include <SDL_rect.h>

namespace platform {

/// Each edge is snapped by itself, so that areas which touch leave no seam.
inline SDL_Rect snappedEdges(const engine::Rect& area) {
    const int left = snapped(area.min.x);
    const int top = snapped(area.min.y);
    return {left, top, std::max(snapped(area.max.x) - left, 0), std::max(snapped(area.max.y) - top, 0)};
}

inline SDL_Rect overlap(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect shared{};
    return SDL_IntersectRect(&a, &b, &shared) ? shared : SDL_Rect{};
}

/// On every side.
inline SDL_Rect grown(const SDL_Rect& area, int by) {
    return {area.x - by, area.y - by, area.w + 2 * by, area.h + 2 * by};
}

inline engine::Rect edgesOf(const SDL_Rect& area) {
    const engine::Vec2 corner{static_cast<float>(area.x), static_cast<float>(area.y)};
    return {corner, corner + PixelSize{area.w, area.h}.toVec2()};
}

} // namespace platform
