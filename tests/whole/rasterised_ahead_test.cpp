#include "platform/drawing/sdl_canvas.h"
#include "platform/folders.h"
#include "playtest/playtest.h"

#include <gtest/gtest.h>

namespace {

/// The game on a screen in memory, drawn after every frame as the window would draw it.
class RasterisedAhead : public testing::Test {
protected:
    static constexpr int width = 540;
    static constexpr int height = 960;

    RasterisedAhead()
        : screen_(platform::own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888))),
          renderer_(platform::own(SDL_CreateSoftwareRenderer(screen_.get()))),
          canvas_(*renderer_, platform::assetsFolder(), platform::findFonts()),
          game({.screen = {width, height}, .drawn = [this](engine::Stage& stage) { canvas_.draw(stage); }}) {
        game.launch();
        for (const char* flag :
             {"didtutorialfinish", "purchasednoads", "operationsunlock", "missionIcon", "tutorialHand"}) {
            game.set(flag, 1);
        }
        // Nothing comes in, so the money on show stays as it is.
        game.set("territorytotal", "0");
        game.set("specialdealoffer", 0);
        // The first mission begins with the first tick, after the canvas has first looked at what is hidden, and
        // writes its prices into the closed board.
        game.set("gamelevel", 2);
        game.quit();
        game.launch();
    }

    std::size_t made() const { return canvas_.rasterising().made; }
    bool prepared() const { return canvas_.prepared(); }

private:
    platform::Owned<SDL_Surface> screen_;
    platform::Owned<SDL_Renderer> renderer_;
    platform::SdlCanvas canvas_;

protected:
    playtest::Playtest game;
};

// Each panel one tap from the main screen, with what the rules write into it as it opens, and the magic ball's waves.
// The grow places are left out: the length of their scroll bar is decided as they open.
TEST_F(RasterisedAhead, APanelOpenedOnceAllIsPreparedRasterisesNothingNew) {
    // The preparing has no time to keep to, but a few seconds' worth of frames are enough: a minute's worth means it
    // is stuck.
    for (int waits = 0; !prepared(); ++waits) {
        ASSERT_LT(waits, 600) << "the preparing never finished";
        game.wait(0.1);
    }
    for (const auto& [open, close] : {
             std::pair{"FarmClick", "FarmClose"},
             {"CustomizeClick", "CustomizeClose"},
             {"promtAtBongPopup", "presstigePopUPClose"},
             {"missionsClick", "missionsClose"},
             {"MagicBallClick", "MagicBallVideoClose"},
         }) {
        SCOPED_TRACE(open);
        const std::size_t before = made();
        game.press(open);
        game.wait(1);
        EXPECT_EQ(made(), before);
        game.press(close);
        game.wait(1);
        EXPECT_EQ(made(), before);
    }
}

} // namespace
