#include "engine/box.h"
#include "engine/sprite.h"
#include "engine/tween.h"
#include "platform/drawing/preparer.h"
#include "platform/drawing/sdl_canvas.h"
#include "platform/folders.h"
#include "support/process.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using engine::Vec2;

/// A canvas that draws in memory, on a square screen with one pixel to the unit.
class RasterisingTest : public testing::Test {
protected:
    static constexpr int side = 1024;

    RasterisingTest()
        : screen_(platform::own(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGB888))),
          renderer_(platform::own(SDL_CreateSoftwareRenderer(screen_.get()))),
          canvas(*renderer_, platform::assetsFolder(), platform::findFonts()) {}

    void frames(int count) {
        while (count-- > 0) {
            stage.frame(now += 16667us);
            canvas.draw(stage);
        }
    }

    engine::Stage stage{{side, side}, 1, {}};
    engine::Timestamp now{};

private:
    platform::Owned<SDL_Surface> screen_;
    platform::Owned<SDL_Renderer> renderer_;

protected:
    platform::SdlCanvas canvas;
};

TEST_F(RasterisingTest, WhatPopsInIsRasterisedOnceAtTheSizeItComesToRest) {
    engine::Node& panel = stage.root().add().hide();
    panel.attach<engine::Tween>(
        engine::Tween::Plan{engine::Tween::Property::Scale, 0.65F, 1, 220ms, engine::Tween::Curve::Overshoot});
    // Its sides fall on fractions of a pixel, which round one way at rest and another on the move.
    const engine::BoxStyle style{engine::Colour::rgb(0xFFFFFF), engine::Colour::rgb(0x0000FF), 20};
    panel.add<engine::Box>(style, Vec2{201.4F, 100.4F}).at({60.3F, 40.2F});
    // Its scale is layout, and the panel's animation.
    panel.add().setScale(0.5F).keepSharp().add<engine::Sprite>("icons/music_on", Vec2{300, 300});
    stage.launch();
    canvas.draw(stage);
    const std::size_t before = canvas.rasterising().made;

    panel.show();
    frames(30);
    EXPECT_EQ(canvas.rasterising().made - before, 2);
}

// As when the system's fonts are moved or replaced while the game runs. What was wished is rasterised when shown.
TEST(PreparingTest, FontsThatCannotBeOpenedLeaveNothingPreparedAndTheCanvasNotWaiting) {
    const std::filesystem::path gone = "no such folder";
    platform::Preparer preparer(platform::assetsFolder(), {gone / "bold.ttf", gone / "black.ttf", gone / "glyphs.ttf"});
    preparer.wish({platform::PictureRaster{engine::Picture::Kind::Drawing, "icons/music_on", {64, 64}}});
    preparer.close();
    EXPECT_TRUE(eventually([&] { return preparer.finished(); }));
}

} // namespace
