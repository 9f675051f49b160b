#include "platform/drawing/draw_list.h"

#include "platform/drawing/pixel_rect.h"
#include "platform/sdl/handles.h"

namespace platform {
namespace {

/// In pixels. Leaving out less saves less than the further draws cost.
constexpr int smallestCut = 4000;

bool worthCutting(const SDL_Rect& area) {
    return area.w * area.h >= smallestCut;
}

/// What lies above a hole, below it, and to either side.
void addPartsAround(const SDL_Rect& hole, const SDL_Rect& area, std::vector<SDL_Rect>& parts) {
    const int holeRight = hole.x + hole.w;
    const int holeBottom = hole.y + hole.h;
    for (const SDL_Rect part : {SDL_Rect{area.x, area.y, area.w, hole.y - area.y},
                                SDL_Rect{area.x, holeBottom, area.w, area.y + area.h - holeBottom},
                                SDL_Rect{area.x, hole.y, hole.x - area.x, hole.h},
                                SDL_Rect{holeRight, hole.y, area.x + area.w - holeRight, hole.h}}) {
        if (!SDL_RectEmpty(&part)) parts.push_back(part);
    }
}

/// The software renderer would turn the whole of a picture for each part, and stretch each part a little differently.
bool canDrawInParts(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    check(SDL_GetRendererInfo(&renderer, &info));
    return (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

} // namespace

std::vector<SDL_Rect> partsInSight(const SDL_Rect& area, std::span<const SDL_Rect> covers) {
    std::vector<SDL_Rect> parts{area};
    for (const SDL_Rect& cover : covers) {
        std::vector<SDL_Rect> left;
        for (const SDL_Rect& part : parts) {
            const SDL_Rect hole = overlap(part, cover);
            if (worthCutting(hole) || SDL_RectEquals(&hole, &part)) {
                addPartsAround(hole, part, left);
            } else {
                left.push_back(part);
            }
        }
        parts = std::move(left);
    }
    return parts;
}

DrawList::DrawList(SDL_Renderer& renderer) : renderer_(renderer), drawsInParts_(canDrawInParts(renderer)) {}

void DrawList::add(const SDL_Rect& reach, const SDL_Rect& solid, std::function<void()> draw) {
    if (!SDL_HasIntersection(&reach, &clip_)) return;
    const SDL_Rect cover = overlap(solid, clip_);
    if (drawsInParts_ && worthCutting(cover)) covers_.push_back(cover);
    entries_.push_back({std::move(draw), overlap(reach, clip_), clip_, covers_.size()});
}

void DrawList::flush() {
    for (const Entry& entry : entries_) {
        for (const SDL_Rect& part : partsInSight(entry.reach, std::span(covers_).subspan(entry.firstCoverAbove))) {
            // A whole draw keeps the clip of those around it, so that the renderer can batch them.
            SDL_RenderSetClipRect(&renderer_, SDL_RectEquals(&part, &entry.reach) ? &entry.clip : &part);
            entry.draw();
        }
    }
    entries_.clear();
    covers_.clear();
}

} // namespace platform
