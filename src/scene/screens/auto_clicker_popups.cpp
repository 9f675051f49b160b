/*
 * Adds three notices, each announcing another run of the auto clicker with one button to start it.
 * The handler names differ, so the press tells which run was accepted.
 */
#include "scene/screens/screens.h"
#include "scene/widgets/dialog.h"

namespace scene {

void addAutoClickerPopups(Node& layer) {
    addNotice(layer, {.name = "autoclickerPopUp",
                      .title = "Auto Clicker",
                      .picture = "icons/auto_clicker",
                      .words = "Sit back. For 60 seconds the packet clicks itself, as fast as it can go.",
                      .choice = {"autoclickerOkayClick", "Start"},
                      .ribbon = theme::blue});
    addNotice(layer, {.name = "autoclickerPopUpAuto",
                      .title = "Auto Clicker",
                      .picture = "icons/auto_clicker",
                      .words = "A gift from the magic ball: for 30 seconds the packet clicks itself.",
                      .choice = {"autoclickerOkayAutoClick", "Start"},
                      .ribbon = theme::purple});
    // The lengths of 60, 30 and 10 seconds are plain words in these notices, so a change to a
    // run's real length has to be repeated here by hand.
    addNotice(layer, {.name = "autoclickerPopUpthree",
                      .title = "2x Auto Clicker",
                      .picture = "icons/auto_clicker",
                      .words = "For 10 seconds the cash rolls in by itself, and your own clicks pay double.",
                      .choice = {"autoclickerthreeOkayClick", "Start"},
                      .ribbon = theme::yellow});
}

} // namespace scene
