/*
 * Answers whether an open panel should hold back a tap or a prestige. The nodes are found by name
 * once, in the constructor, and their switches are read afresh on each call.
 */
#include "game/core/panel_guard.h"

#include <algorithm>

namespace game {

PanelGuard::PanelGuard(const Directory& scene)
    : panels_(scene.all({"Reputation",     "Territory",     "Operations",       "customization",
                         "farm",           "store",         "ClaimGift",        "fbi",
                         "MagicBallPopUp", "inlinewebView", "autoclickerPopUp", "farmUnlockpopup",
                         "fbiGreen",       "fbiRed",        "fbiclaimReward",   "tutorial",
                         "tutorial1",      "tutorial2",     "tutoria3",         "QuitApplication",
                         "bongPrestiage",  "presstigePopUP"})),
      lightPopups_(scene.all({"moreGamesPopup", "noAdsPopup", "noAdsPopupsingle", "prestigeCompletePopup"})),
      missionsPopup_(scene.get("missionsPopup")) {}

// Built on blocksTaps(), so whatever stops a tap also stops a prestige. With just noAdsPopup open,
// this is true while blocksTaps() is false.
bool PanelGuard::blocksPrestige() const {
    return blocksTaps() || std::ranges::any_of(lightPopups_, &Node::active);
}

bool PanelGuard::blocksTaps() const {
    return std::ranges::any_of(panels_, &Node::active);
}

} // namespace game
