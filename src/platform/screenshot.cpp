/*
 * Renders a stage into a surface in memory with SDL's software renderer, then writes its pixels to
 * a PNG.
 */
#include "platform/screenshot.h"

#include "platform/drawing/sdl_canvas.h"
#include "platform/folders.h"

#include <SDL_image.h>

namespace platform {

void saveScreenshot(const engine::Stage& stage, const std::filesystem::path& png) {
    const auto [width, height] = PixelSize::nearest(stage.screenSize());
    const Owned<SDL_Surface> screen = own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    const Owned<SDL_Renderer> renderer = own(SDL_CreateSoftwareRenderer(screen.get()));

    SdlCanvas canvas(*renderer, assetsFolder(), findFonts());
    canvas.draw(stage);
    // SDL may queue drawing commands, so the surface is complete only once they have been flushed.
    check(SDL_RenderFlush(renderer.get()));
    check(IMG_SavePNG(screen.get(), png.c_str()));
}

} // namespace platform
