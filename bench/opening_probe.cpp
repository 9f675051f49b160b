// Plays a save on virtual time, drawing every frame as the window would, and opens panels one after another three
// seconds after the launch. For each it prints, as a line of JSON, what rasterising cost the frames that showed it
// first, and where its buttons lie on a screen of that size.
//
//     opening-probe SAVE WIDTHxHEIGHT NAME:OPEN:CLOSE...
//
// With OPENING_SHOTS naming a folder, it also saves the screen there as each panel has been open a second, as NAME.png.
#include "engine/button.h"
#include "platform/drawing/sdl_canvas.h"
#include "platform/folders.h"
#include "playtest/playtest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Rasterising = platform::SdlCanvas::Rasterising;

/// Seconds of game time, and of the wall clock too: the preparing runs on the wall clock's time.
constexpr double settling = 3;
constexpr double shown = 1;

/// What the frames cost since it was last asked.
class Tally {
public:
    explicit Tally(const platform::SdlCanvas& canvas) : canvas_(canvas), last_(canvas.rasterising()) {}

    void frameDrawn() {
        const Rasterising now = canvas_.rasterising();
        worst_ = std::max(worst_, now.work - last_.work);
        made_ += now.made - last_.made;
        last_ = now;
    }
    std::string taken() {
        const std::string said = fmt::format(R"("worst_ms": {:.3f}, "made": {})", worst_.count() / 1e6, made_);
        worst_ = {};
        made_ = 0;
        return said;
    }

private:
    const platform::SdlCanvas& canvas_;
    Rasterising last_;
    std::chrono::nanoseconds worst_{};
    std::size_t made_ = 0;
};

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', from)) {
        parts.push_back(text.substr(from, colon - from));
        from = colon + 1;
    }
    parts.push_back(text.substr(from));
    if (parts.size() != 3) throw std::runtime_error("a panel is NAME:OPEN:CLOSE, not " + text);
    return parts;
}

std::string whereIs(playtest::Playtest& play, const std::string& handler) {
    for (engine::Button* button : play.app().stage().buttons()) {
        if (button->handler() == handler && button->visible()) {
            const engine::Vec2 pixel = playtest::pixelOf(*button);
            return fmt::format("[{:.0f}, {:.0f}]", pixel.x, pixel.y);
        }
    }
    throw std::runtime_error("no button is bound to " + handler);
}

void probe(int argc, char** argv) {
    if (argc < 3) throw std::runtime_error("usage: opening-probe SAVE WIDTHxHEIGHT NAME:OPEN:CLOSE...");
    int width = 0;
    int height = 0;
    if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2) throw std::runtime_error("no size");

    const platform::Owned<SDL_Surface> screen =
        platform::own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    const platform::Owned<SDL_Renderer> renderer = platform::own(SDL_CreateSoftwareRenderer(screen.get()));
    platform::SdlCanvas canvas(*renderer, platform::assetsFolder(), platform::findFonts());
    Tally tally(canvas);

    playtest::Options options{.save = argv[1], .screen = {static_cast<float>(width), static_cast<float>(height)}};
    options.drawn = [&](engine::Stage& stage) {
        canvas.draw(stage);
        tally.frameDrawn();
    };
    playtest::Playtest play(options);
    const auto launched = std::chrono::steady_clock::now();
    play.launch();
    std::cout << fmt::format(R"({{"launch": true, {}}})", tally.taken()) << '\n';
    play.wait(settling);
    while (std::chrono::steady_clock::now() - launched < std::chrono::duration<double>(settling)) play.wait(1.0 / 60);
    std::cout << fmt::format(R"({{"settling": true, {}}})", tally.taken()) << '\n';
    play.wait(shown);
    std::cout << fmt::format(R"({{"steady": true, {}}})", tally.taken()) << '\n';

    for (int panel = 3; panel < argc; ++panel) {
        const std::vector<std::string> parts = split(argv[panel]);
        const std::string open = whereIs(play, parts[1]);
        const bool prepared = canvas.prepared();
        play.press(parts[1]);
        play.wait(shown);
        const std::string close = whereIs(play, parts[2]);
        if (const char* folder = std::getenv("OPENING_SHOTS")) {
            platform::check(SDL_RenderFlush(renderer.get()));
            platform::check(IMG_SavePNG(screen.get(), (std::filesystem::path(folder) / (parts[0] + ".png")).c_str()));
        }
        std::cout << fmt::format(R"({{"panel": "{}", "open": {}, "close": {}, "prepared": {}, {}}})", parts[0], open,
                                 close, prepared, tally.taken())
                  << std::endl;
        // A popup may have come over the panel meanwhile.
        for (const char* popup : {"storeNofificationIconPopupClose"}) {
            if (play.canPress(popup)) play.press(popup);
        }
        play.press(parts[2]);
        play.wait(shown);
        tally.taken();
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        probe(argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "opening-probe: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
