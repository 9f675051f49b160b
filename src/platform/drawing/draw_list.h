#pragma once

#include <SDL.h>

#include <functional>
#include <span>
#include <vector>

namespace platform {

/// Rectangles that do not overlap, and hold all of an area that the covers leave in sight. They also keep whatever is
/// too small to be worth cutting out.
std::vector<SDL_Rect> partsInSight(const SDL_Rect& area, std::span<const SDL_Rect> covers);

/// The draws of one frame, held back until all are known, so that what a later one hides is left out. Without a
/// graphics card, nearly all of the game's processor time goes into filling pixels.
class DrawList {
public:
    explicit DrawList(SDL_Renderer& renderer);

    /// For the draws that are added from now on.
    void clip(const SDL_Rect& pixels) { clip_ = pixels; }
    /// The draw touches no pixel outside `reach`, and lets nothing show through `solid`. It may be run several times.
    void add(const SDL_Rect& reach, const SDL_Rect& solid, std::function<void()> draw);
    /// Draws them in the order they were added, and forgets them.
    void flush();

private:
    struct Entry {
        std::function<void()> draw;
        SDL_Rect reach;
        SDL_Rect clip;
        std::size_t firstCoverAbove;
    };

    SDL_Renderer& renderer_;
    bool drawsInParts_;
    SDL_Rect clip_{};
    std::vector<Entry> entries_;
    std::vector<SDL_Rect> covers_;
};

} // namespace platform
