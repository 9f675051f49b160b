// The yardstick for the game's window: one texture over a whole window, sixty times a second, and nothing else.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace {

// Passes a non-null SDL result through and ends the process with SDL's own message on null, so
// callers need no test.
template <class T> T* orExit(T* made) {
    if (made) return made;
    std::cerr << "bare-loop: " << SDL_GetError() << '\n';
    std::exit(EXIT_FAILURE);
}

SDL_Texture* plainTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Surface* const pixels = orExit(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 40, 160, 90));
    SDL_Texture* const texture = orExit(SDL_CreateTextureFromSurface(renderer, pixels));
    // The texture holds its own copy of the pixels, so the surface can go at once.
    SDL_FreeSurface(pixels);
    return texture;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bare-loop WIDTH HEIGHT\n";
        return EXIT_FAILURE;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);

    SDL_Window* const window =
        orExit(SDL_CreateWindow("Bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0));
    SDL_Renderer* const renderer = orExit(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    SDL_Texture* const texture = plainTexture(renderer, width, height);

    // Whole-number division gives 16,666,666 nanoseconds, a hair under a sixtieth of a second.
    constexpr std::chrono::nanoseconds frameLength{1'000'000'000 / 60};
    // Each deadline is counted from the one before, not from the present, so drawing time adds no
    // drift. After a late frame, sleeps until past deadlines return at once and the loop catches
    // up.
    for (auto next = std::chrono::steady_clock::now(); !SDL_QuitRequested(); next += frameLength) {
        std::this_thread::sleep_until(next);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_Quit();
}
