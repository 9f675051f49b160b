/*
 * Keeps pictures in one 32-bit layout and works on their pixels: it finds inked and solid areas,
 * crops, shrinks, and lends clear pixels the colour of their neighbours. Both constructors produce
 * that layout, so the other methods can read any row as pixels without asking for the format.
 * Cropping and shrinking return new pictures, while the bleeding changes the picture in place.
 */
#include "platform/drawing/bitmap.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// This format fixes the byte order in memory on any machine, blue first, and the pixels built
// below list their channels in that order.
constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_BGRA32;

Uint8 toByte(float channel) {
    // Values out of range are clamped, as a plain cast would wrap them: 1.2 gives 306 and becomes
    // 255.
    return static_cast<Uint8>(std::clamp(std::lrint(channel * 255), 0L, 255L));
}

engine::Colour toColour(Bitmap::Pixel pixel) {
    const auto channel = [](Uint8 byte) { return static_cast<float>(byte) * (1.F / 255); };
    return {channel(pixel.red), channel(pixel.green), channel(pixel.blue), channel(pixel.alpha)};
}

/// One source pixel's part in a shrunken one.
struct Overlap {
    int source;
    float share;
};

/// Along one axis: for each of the fewer pixels, those that it covers.
std::vector<std::vector<Overlap>> overlaps(int many, int fewer) {
    std::vector<std::vector<Overlap>> all(fewer);
    // Counted in steps of which a source pixel has `fewer` and a shrunken one `many`, so that nothing is rounded.
    for (int target = 0; target < fewer; ++target) {
        // From 5 pixels to 2, the first target spans steps 0 to 5 and takes shares of 2/5, 2/5 and
        // 1/5 from sources 0, 1 and 2. The second starts inside source 2 and takes its other step.
        // The shares of a target add up to 1.
        const int start = target * many;
        const int end = start + many;
        for (int source = start / fewer; source * fewer < end; ++source) {
            const int shared = std::min(end, (source + 1) * fewer) - std::max(start, source * fewer);
            all[target].push_back({source, static_cast<float>(shared) / static_cast<float>(many)});
        }
    }
    return all;
}

bool isSolid(Bitmap::Pixel pixel) {
    return pixel.alpha == SDL_ALPHA_OPAQUE;
}

bool isClear(Bitmap::Pixel pixel) {
    return pixel.alpha == SDL_ALPHA_TRANSPARENT;
}

/// How many pixels pass a test before the first that fails it.
template <class Iterator, class Test> int runOf(Iterator first, Iterator last, Test test) {
    return static_cast<int>(std::find_if_not(first, last, test) - first);
}

void bleedBetween(Bitmap::Pixel& a, Bitmap::Pixel& b) {
    // The alpha stays 0, so the pixel remains invisible, but smooth scaling no longer mixes a
    // foreign colour into the edge. It also keeps a lent colour from being passed on to further
    // clear pixels.
    if (a.alpha == 0 && b.alpha != 0) a = {b.blue, b.green, b.red, 0};
    if (b.alpha == 0 && a.alpha != 0) b = {a.blue, a.green, a.red, 0};
}

} // namespace

SDL_Color toBytes(engine::Colour colour) {
    return {toByte(colour.red), toByte(colour.green), toByte(colour.blue), toByte(colour.alpha)};
}

Bitmap::Bitmap(PixelSize size)
    : surface_(own(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, pixelFormat))) {}

Bitmap::Bitmap(Owned<SDL_Surface> surface) : surface_(own(SDL_ConvertSurfaceFormat(surface.get(), pixelFormat, 0))) {}

bool Bitmap::opaque() const {
    const auto [width, height] = size();
    // The last row and the last column are not tested: a 4 by 4 picture is judged by its upper
    // left 3 by 3 pixels.
    for (int y = 0; y < height - 1; ++y) {
        if (!std::ranges::all_of(row(y).first(width - 1), isSolid)) return false;
    }
    // A picture one pixel wide or high has no tested pixels, and does not count as opaque.
    return width > 1 && height > 1;
}

SDL_Rect Bitmap::inkedArea() const {
    const auto [width, height] = size();
    SDL_Rect inked{};
    for (int y = 0; y < height; ++y) {
        const std::span<const Pixel> pixels = row(y);
        const int left = runOf(pixels.begin(), pixels.end(), isClear);
        const SDL_Rect line{left, y, width - left - runOf(pixels.rbegin(), pixels.rend(), isClear), 1};
        // In a wholly clear row both runs span the full width, which makes the line's width
        // negative. The union with the empty starting rectangle is simply the line.
        if (line.w > 0) SDL_UnionRect(&inked, &line, &inked);
    }
    return inked;
}

SDL_Rect Bitmap::solidArea() const {
    const auto [width, height] = size();
    // Only rectangles that reach the middle are considered, so a solid patch wholly to one side is
    // not found.
    const int middle = width / 2;
    std::vector<int> lefts;
    std::vector<int> rights;
    for (int y = 0; y < height; ++y) {
        const std::span<const Pixel> pixels = row(y);
        // At width 10, three solid pixels to the left of the middle give 5 - 3 = 2. A row with
        // clear pixels on both sides of the middle gives 5 and 5, an empty span.
        lefts.push_back(middle - runOf(pixels.rend() - middle, pixels.rend(), isSolid));
        rights.push_back(middle + runOf(pixels.begin() + middle, pixels.end(), isSolid));
    }

    SDL_Rect largest{};
    for (int top = 0; top < height; ++top) {
        int left = 0;
        int right = width;
        // It stops as soon as no row further down could make it the largest.
        for (int y = top; y < height && (right - left) * (height - top) > largest.w * largest.h; ++y) {
            // A rectangle can be no wider than the span that all its rows share, so each further
            // row may narrow it.
            left = std::max(left, lefts[y]);
            right = std::min(right, rights[y]);
            const SDL_Rect area{left, top, right - left, y + 1 - top};
            if (area.w * area.h > largest.w * largest.h) largest = area;
        }
    }
    return largest;
}

Bitmap Bitmap::cropped(const SDL_Rect& part) const {
    // Nothing is clipped, so the part must lie within the picture.
    Bitmap result(PixelSize{part.w, part.h});
    for (int y = 0; y < part.h; ++y) std::ranges::copy(row(part.y + y).subspan(part.x, part.w), result.row(y).begin());
    return result;
}

Bitmap Bitmap::shrunk(PixelSize to) const {
    const auto columns = overlaps(size().width, to.width);
    const auto rows = overlaps(size().height, to.height);
    Bitmap result(to);
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x) {
            ColourMix mix;
            for (const Overlap down : rows[y]) {
                const std::span<const Pixel> source = row(down.source);
                for (const Overlap across : columns[x]) {
                    mix.add(toColour(source[across.source]), down.share * across.share);
                }
            }
            result.row(y)[x] = mix.pixel();
        }
    }
    return result;
}

void Bitmap::bleedEdges() {
    const auto [width, height] = size();
    for (int y = 0; y < height; ++y) {
        const std::span<Pixel> here = row(y);
        // At the border the neighbour is the pixel itself, for which the bleeding does nothing.
        const std::span<Pixel> below = row(std::min(y + 1, height - 1));
        for (int x = 0; x < width; ++x) {
            const int right = std::min(x + 1, width - 1);
            // These four pairs reach all eight neighbours over the whole pass, without looking up
            // or left.
            bleedBetween(here[x], here[right]);
            bleedBetween(here[x], below[x]);
            bleedBetween(here[x], below[right]);
            bleedBetween(here[right], below[x]);
        }
    }
}

Bitmap::Pixel ColourMix::pixel() const {
    // A wholly clear mix has no colour to recover, and dividing by its alpha would be a division
    // by zero.
    if (alpha_ <= 0) return {};
    return {toByte(blue_ / alpha_), toByte(green_ / alpha_), toByte(red_ / alpha_), toByte(alpha_)};
}

} // namespace platform
