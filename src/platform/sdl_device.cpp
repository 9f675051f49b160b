/*
 * Passes requests about the machine to SDL, and logs a warning when a link or the clipboard fails.
 */
#include "platform/sdl_device.h"

#include <SDL.h>
#include <fmt/core.h>

namespace platform {

int SdlDevice::memoryMegabytes() const {
    return SDL_GetSystemRAM();
}

void SdlDevice::keepScreenAwake() {
    SDL_DisableScreenSaver();
}

void SdlDevice::openLink(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) < 0) warn("A link could not be opened");
}

void SdlDevice::copyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) < 0) warn("The clipboard could not be written");
}

// SDL keeps just its latest error, so call this before any other SDL function can replace the
// reason.
void SdlDevice::warn(std::string_view failure) {
    log_.write(engine::Log::Level::Warning, fmt::format("{}: {}", failure, SDL_GetError()));
}

} // namespace platform
