/*
 * Checks what may be skipped when pictures overlap: first that a partly covered area is cut into
 * pieces that miss nothing and share nothing, then that a picture reports as solid only a fully
 * opaque rectangle.
 */
#include "platform/drawing/bitmap.h"
#include "platform/drawing/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using platform::Bitmap;

int countHolding(std::span<const SDL_Rect> areas, SDL_Point pixel) {
    return static_cast<int>(
        std::ranges::count_if(areas, [&](const SDL_Rect& a) { return SDL_PointInRect(&pixel, &a); }));
}

std::array<int, 4> figuresOf(const SDL_Rect& area) {
    return {area.x, area.y, area.w, area.h};
}

// A pixel left out would be a hole in the picture, and one drawn twice a dark seam in anything translucent.
TEST(HiddenPixels, EveryPixelInSightIsDrawnOnceAndNoneUnderALargeCover) {
    const SDL_Rect area{10, 20, 500, 600};
    // The first two covers overlap, and the last two reach past the area's edges.
    const std::array<SDL_Rect, 3> covers{{{100, 100, 250, 300}, {200, 250, 400, 250}, {-50, 550, 700, 200}}};
    const std::vector<SDL_Rect> parts = platform::partsInSight(area, covers);
    for (int y = 0; y < 640; ++y) {
        for (int x = 0; x < 520; ++x) {
            const bool inSight = countHolding({&area, 1}, {x, y}) == 1 && countHolding(covers, {x, y}) == 0;
            ASSERT_EQ(countHolding(parts, {x, y}), inSight ? 1 : 0) << x << ", " << y;
        }
    }
}

TEST(HiddenPixels, APictureHidesOnlyWhatLiesUnderItsOpaquePart) {
    Bitmap picture(platform::PixelSize{40, 30});
    const auto paint = [&](SDL_Rect area, Uint8 alpha) {
        SDL_FillRect(picture.surface(), &area, SDL_MapRGBA(picture.surface()->format, 0, 0, 0, alpha));
    };
    EXPECT_EQ(picture.solidArea().w, 0);

    paint({2, 1, 35, 27}, 254);
    paint({5, 4, 30, 20}, 255);
    paint({20, 8, 1, 1}, 0);
    EXPECT_EQ(figuresOf(picture.inkedArea()), (std::array{2, 1, 35, 27}));
    // The opaque paint spans rows 4 to 23, and the hole at row 8 splits it. Rows 9 to 23 give 30 x
    // 15 = 450 pixels, more than the 15 x 20 = 300 left of the hole.
    EXPECT_EQ(figuresOf(picture.solidArea()), (std::array{5, 9, 30, 15}));
}

} // namespace
