/*
 * Builds the magic ball's dialog, with rings of light spreading behind the ball.
 */
#include "engine/tween.h"
#include "game/core/effect_components.h"
#include "scene/screens/screens.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/dialog.h"

namespace scene {
namespace {

// A wave grows from about 218 to 412 across in one second. The next is sent after 700 ms, so two
// overlap for a while, and the largest is taller than the row's 380, which is why the waves' node
// clips its children.
void sendWave(Node& source) {
    Node& wave = fadeOut(picture(source, "effects/wave", 330), 200ms, 750ms);
    wave.attach<engine::Tween>(engine::Tween::Plan{engine::Tween::Property::Scale, 0.66F, 1.25F, 1s});
    wave.attach<game::magicwaveClose>();
}

} // namespace

void addMagicBall(Node& layer) {
    Dialog dialog(popup(layer, "MagicBallPopUp"), "Magic Ball", theme::purple);
    dialog.closeButton("MagicBallVideoClose");
    Node& night = dialog.row(380).add<Box>(theme::framed(theme::navy, theme::purple.lip)).fill();
    Node& waves = night.add().fill(theme::line).clipChildren();
    // Never shown, it has the waves' picture rasterised before the first one is sent.
    picture(waves, "effects/wave", 330).hide();
    every(waves, 700ms, [&waves] { sendWave(waves); });
    // Added after the waves, the ball lies in front of them.
    night.add<engine::SpriteAnimation>(engine::SpriteAnimation::Reel{"ball/ball_", 6, 130ms, true}, Vec2{300, 300})
        .at({0, -20})
        .named("magicballSprite");
    dialog.text({}, 3, theme::strong).named("magicballLabel");
    pictureButton(dialog.row(theme::touch), "magicBallVideoClick", "icons/video", "Watch now", theme::green,
                  Dialog::wideButton);
}

} // namespace scene
