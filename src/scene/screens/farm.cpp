#include "game/upgrades/farm_clock.h"
#include "scene/screens/screens.h"
#include "scene/widgets/bar.h"
#include "scene/widgets/dialog.h"

namespace scene {

void addFarm(Node& layer) {
    Dialog farm(popup(layer, "farm"), "Weed Farm");
    farm.closeButton("FarmClose");
    Node& view = picture(farm.row(320), "scenery/farm", 640);
    Node& speed = view.add<Box>(theme::flat(theme::chip.top), Vec2{250, 84}).at({0, -102});
    text(speed, {}, theme::strong.coloured(theme::lime), 226, 2).named("farmTotalHours");

    auto& bar = farm.row(68).add<Bar>(Vec2{Dialog::innerWidth, 68}, game::CountDownTimer::fullBar, theme::yellow);
    bar.level().named("farmindicator");
    text(bar, {}, theme::action, 600).named("farmTotalCapacity");

    Node& doubled = farm.row(theme::touch);
    text(doubled.add<Box>(theme::inset).fill(),
         "The farm grows while you are away. Once it is full, a video doubles the harvest.", theme::note, 600, 2);
    pictureButton(doubled, "magicBallVideoFarmClick", "icons/video", "Watch and collect double", theme::purple,
                  doubled.size())
        .named("watchAnAdFarm")
        .hide();
    farm.choices({{"increaseFarmClick", "Upgrade", theme::blue}, {"collectFarmClick", "Collect"}});

    addNotice(layer, {.name = "farmUnlockpopup",
                      .title = "Farm Unlocked!",
                      .picture = "icons/farm",
                      .words = "You now own a Weed Farm. It makes money for you, even while the game is closed.",
                      .choice = {"farmUnlockclose", "Great!"}});
}

} // namespace scene
