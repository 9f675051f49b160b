#pragma once

#include "engine/stage.h"
#include "platform/display.h"
#include "platform/drawing/sdl_canvas.h"

#include <filesystem>
#include <optional>

namespace platform {

/// The game's resizable window. It stays hidden until it is shown.
class Window {
public:
    /// The size is in the desktop's points. Without one, the window is a 9:16 portrait that fits the display.
    Window(const Display& display, const char* title, std::optional<PixelSize> size,
           const std::filesystem::path& assets);

    /// In points, for either side.
    static constexpr int smallestSide = 100;
    static constexpr int largestSide = 4096;

    void show() { SDL_ShowWindow(window_.get()); }
    void draw(const engine::Stage& stage);

    /// Minimised or hidden.
    bool outOfSight() const;
    /// On a high-DPI display this is more than the size in points.
    engine::Vec2 sizeInPixels() const;
    engine::Vec2 toPixels(SDL_Point point) const;

private:
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    SdlCanvas canvas_;
};

} // namespace platform
