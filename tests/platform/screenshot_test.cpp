/*
 * Renders a stage to a PNG, loads that file again and judges single pixels, so drawing and saving
 * are tested together. Both tests measure from the middle of the screen, one across the face of a
 * translucent box and the other outwards through a letter and its outline.
 */
#include "platform/screenshot.h"

#include "engine/box.h"
#include "engine/label.h"
#include "platform/drawing/bitmap.h"
#include "support/scratch_folder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

using engine::Colour;
using engine::Vec2;
using platform::Bitmap;

constexpr Colour white = Colour::rgb(0xFFFFFF);
constexpr Colour red = Colour::rgb(0xFF0000);
constexpr Colour blue = Colour::rgb(0x0000FF);

/// A white square screen with one pixel to the unit.
class ScreenshotTest : public testing::Test {
protected:
    static constexpr int side = 1024;
    static constexpr int middle = side / 2;

    ScreenshotTest() {
        stage.root().add<engine::Box>(engine::BoxStyle{white, white}).fill();
        stage.launch();
    }

    Bitmap shoot() const {
        platform::saveScreenshot(stage, folder / "shot.png");
        return Bitmap(platform::own(IMG_Load((folder / "shot.png").c_str())));
    }

    ScratchFolder folder;
    engine::Stage stage{{side, side}, 1, {}};
};

TEST_F(ScreenshotTest, ATranslucentBoxShowsNeitherSeamsNorItsOwnOutlineThroughItsFace) {
    const Colour glass = blue.withAlpha(0.5F);
    const engine::BoxStyle style{glass, glass, 30, red, 4, red, 10};
    engine::Node& box = stage.root().add<engine::Box>(style, Vec2{601, 200});
    for (const float scale : {1.F, 0.93F}) {
        box.setScale(scale);
        const Bitmap shot = shoot();
        const auto face = static_cast<std::size_t>(290 * scale);
        // Half blue over white gives red near 128 and blue 255. A part drawn twice would bring red
        // down to about 64, and the red outline showing through would lower blue. The span stays
        // within the box: at scale 0.93 it reaches 269 pixels each way, while the side lies at
        // about 279.
        for (const Bitmap::Pixel pixel : shot.row(middle).subspan(middle - face, 2 * face)) {
            ASSERT_NEAR(pixel.red, 128, 4) << "at scale " << scale;
            ASSERT_NEAR(pixel.blue, 255, 4) << "at scale " << scale;
        }
    }
}

TEST_F(ScreenshotTest, TextIsCentredInsideAnEvenOutline) {
    const engine::TextStyle style{.size = 200, .colour = red, .outline = blue, .outlineWidth = 10};
    stage.root().add<engine::Label>("I", style, Vec2{400, 400});
    const Bitmap shot = shoot();

    // Counts the pixels from the middle for which the condition holds. The bound keeps the index
    // within the picture in either direction.
    const auto reach = [&](int right, int down, auto isInside) {
        int steps = 0;
        while (steps < middle && isInside(shot.row(middle + down * steps)[middle + right * steps])) ++steps;
        return steps;
    };
    const auto isLetter = [](Bitmap::Pixel pixel) { return pixel.blue < 128; };
    const auto isInk = [](Bitmap::Pixel pixel) { return pixel.green < 128; };
    for (const auto& [right, down] : {std::pair{1, 0}, {0, 1}}) {
        EXPECT_NEAR(reach(right, down, isLetter), reach(-right, -down, isLetter), 3);
        for (const int way : {1, -1}) {
            // Ink is letter or outline, so the difference is the outline's width: 10 units, here
            // 10 pixels.
            EXPECT_NEAR(reach(way * right, way * down, isInk) - reach(way * right, way * down, isLetter), 10, 1);
        }
    }
}

} // namespace
