/*
 * Builds the farm's dialog and the notice that announces the farm. The dialog is laid out from the
 * top in rows: the view with its sign, the fill bar, an explanation, the video offer and the two
 * choices. Most labels start empty and carry names by which they can be filled in.
 */
#include "game/upgrades/farm_clock.h"
#include "scene/screens/screens.h"
#include "scene/widgets/bar.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/dialog.h"

namespace scene {

void addFarm(Node& layer, const engine::Prefs& prefs) {
    Dialog farm(popup(layer, "farm"), "Weed Farm");
    farm.closeButton("FarmClose");
    Node& view = picture(farm.row(280), "scenery/farm", 560);
    Node& speed = view.add<Box>(theme::flat(theme::chip.top), Vec2{250, 84}).at({0, -84});
    text(speed, {}, theme::strong.coloured(theme::lime), 226, 2).named("farmTotalHours");

    auto& bar = farm.row(68).add<Bar>(Vec2{Dialog::innerWidth, 68}, game::CountDownTimer::fullBar, theme::yellow);
    bar.level().named("farmindicator");
    text(bar, {}, theme::action, 600).named("farmTotalCapacity");

    farm.text("The farm pays once an hour while you play,\nand by the minute while you are away.\n"
              "Collecting starts the hour again.",
              3, theme::note.coloured(theme::ink));

    // The hint and the video button share this row. The button has the row's full size and is
    // added later, so once shown it covers the hint.
    Node& doubled = farm.row(theme::touch);
    text(doubled.add<Box>(theme::inset).fill(), "Come back when it is full,\nand a video can double the harvest.",
         theme::note, 600, 2);
    pictureButton(doubled, "magicBallVideoFarmClick", "icons/video", "Watch and collect double", theme::purple,
                  doubled.size())
        .named("watchAnAdFarm")
        .hide();
    // Collect has to stay last, since the greyed face below is laid on children().back(). That
    // face shows while earnedvalue is 0 or less and goes as soon as there is something to collect.
    Node& choices = farm.choices({{"increaseFarmClick", "Upgrade", theme::blue}, {"collectFarmClick", "Collect"}});
    showWhile(buttonFace(*choices.children().back(), "Collect", theme::greyed, Dialog::halfButton),
              [&prefs] { return prefs.get(game::keys::earnedvalue) <= 0; });

    addNotice(layer, {.name = "farmUnlockpopup",
                      .title = "Farm Unlocked!",
                      .picture = "icons/farm",
                      .words = "You now own a Weed Farm. It makes cash for you, even while the game is closed.",
                      .choice = {"farmUnlockclose", "Great!"}});
}

} // namespace scene
