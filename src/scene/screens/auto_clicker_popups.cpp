#include "scene/screens/screens.h"
#include "scene/widgets/dialog.h"

namespace scene {

void addAutoClickerPopups(Node& layer) {
    addNotice(layer, {"autoclickerPopUp",
                      "Auto Clicker",
                      "icons/auto_clicker",
                      "Sit back. For 60 seconds the packet clicks itself, as fast as it can go.",
                      {"autoclickerOkayClick", "Start"},
                      theme::blue});
    addNotice(layer, {"autoclickerPopUpAuto",
                      "Auto Clicker",
                      "icons/auto_clicker",
                      "A gift from the magic ball: for 30 seconds the packet clicks itself.",
                      {"autoclickerOkayAutoClick", "Start"},
                      theme::purple});
    addNotice(layer, {"autoclickerPopUpthree",
                      "2x Auto Clicker",
                      "icons/auto_clicker",
                      "For 10 seconds the money rolls in by itself, and your own clicks pay double.",
                      {"autoclickerthreeOkayClick", "Start"},
                      theme::yellow});
}

} // namespace scene
