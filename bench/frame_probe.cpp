// Loaded with LD_PRELOAD, it prints one line for each frame that a program shows: the monotonic clock and the
// processor time of all its threads, both in seconds, and the renderer's name. The program itself stays as it ships.
#include <SDL.h>

#include <dlfcn.h>

#include <cstdio>
#include <ctime>

namespace {

double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("%f %f %s\n", secondsOn(CLOCK_MONOTONIC), secondsOn(CLOCK_PROCESS_CPUTIME_ID), info.name);
    std::fflush(stdout);
}
