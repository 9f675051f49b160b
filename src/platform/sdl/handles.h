#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>

namespace platform {

struct SdlDeleter {
    void operator()(char* text) const { SDL_free(text); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(Mix_Chunk* sound) const { Mix_FreeChunk(sound); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

template <class T> using Owned = std::unique_ptr<T, SdlDeleter>;

/// Takes over what an SDL call has made, or throws SDL's reason for making nothing.
template <class T> Owned<T> own(T* made) {
    if (!made) throw std::runtime_error(SDL_GetError());
    return Owned<T>(made);
}

/// Throws SDL's reason if a call's result says that it failed.
inline void check(int result) {
    if (result < 0) throw std::runtime_error(SDL_GetError());
}

} // namespace platform
