/*
 * Makes a hidden SDL window, its renderer and the canvas on it, and shows a stage by drawing it
 * before presenting the frame. The window is sized in the desktop's points but drawn in the
 * renderer's pixels. toPixels leads from the first to the second.
 */
#include "platform/window.h"

#include "platform/drawing/pictures.h"

namespace platform {
namespace {

constexpr PixelSize portrait{9, 16};
constexpr PixelSize iconSize{128, 128};
/// Of the free part of the desktop. The rest is left for the title bar.
constexpr float desktopShare = 0.9F;

// A usable desktop of 1920 by 1040 is cut to 1728 by 936, and 9:16 within that is about 526 by
// 936.
PixelSize defaultSize() {
    SDL_Rect desktop{};
    check(SDL_GetDisplayUsableBounds(0, &desktop));
    return fitted(portrait, PixelSize::nearest(PixelSize{desktop.w, desktop.h}.toVec2() * desktopShare));
}

Owned<SDL_Window> createWindow(const char* title, PixelSize size) {
    constexpr Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
}

} // namespace

// The order of the members in the header matters: the renderer needs the window, and the canvas
// the renderer.
Window::Window(const Display& /*display*/, const char* title, std::optional<PixelSize> size,
               const std::filesystem::path& assets)
    : window_(createWindow(title, size ? *size : defaultSize())),
      renderer_(own(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC))),
      canvas_(*renderer_, assets, findFonts()) {
    SDL_SetWindowMinimumSize(window_.get(), smallestSide, smallestSide);
    SDL_SetWindowIcon(window_.get(), drawSvg(assets / "icons/app.svg", iconSize).surface());
}

void Window::draw(const engine::Stage& stage) {
    canvas_.draw(stage);
    SDL_RenderPresent(renderer_.get());
}

bool Window::outOfSight() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

engine::Vec2 Window::sizeInPixels() const {
    PixelSize pixels{};
    check(SDL_GetRendererOutputSize(renderer_.get(), &pixels.width, &pixels.height));
    return pixels.toVec2();
}

// Where 400 points across are 800 pixels, x = 100 becomes 100 * 800 / 400 = 200.
engine::Vec2 Window::toPixels(SDL_Point point) const {
    PixelSize points{};
    SDL_GetWindowSize(window_.get(), &points.width, &points.height);
    return PixelSize{point.x, point.y}.toVec2() * sizeInPixels() / points.toVec2();
}

} // namespace platform
