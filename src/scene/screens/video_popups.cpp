/*
 * Builds the popups that follow a video, the one for newly unlocked looks and the two that say
 * there is no video. Only the cash popup has a text that is left open, and the others are fixed
 * notices. The popups do nothing by themselves but name the handlers of their buttons.
 */
#include "scene/screens/screens.h"
#include "scene/widgets/dialog.h"

namespace scene {

void addVideoPopups(Node& layer) {
    Dialog cash(popup(layer, "watchAdpopup"), "Pay Day!", theme::purple);
    cash.celebrate("icons/cash_3", 280);
    // The label starts empty and is named so that the amount can be filled in before the popup is
    // shown. It has room for one line.
    cash.text({}, 1, theme::headline).named("watchAdpopupLabel");
    cash.choices({{"watchAdpopupClose", "Sweet!"}});

    // The 25% and the 2 hours, here and in the next notice, are typed into the words and not read
    // from the rules. Change them together with the boosts.
    addNotice(layer, {.name = "watchAdpopupperSec",
                      .title = "Cities Boosted!",
                      .picture = "icons/territory",
                      .words = "Your cities pay 25% more every second, for the next 2 hours.",
                      .choice = {"watchAdpopupperSecClose", "Sweet!"},
                      .ribbon = theme::purple});
    addNotice(layer, {.name = "watchAdpopupperClick",
                      .title = "Clicks Boosted!",
                      .picture = "icons/dealer",
                      .words = "Your own clicks on the packet pay 25% more, for the next 2 hours.",
                      .choice = {"watchAdpopupperClickClose", "Sweet!"},
                      .ribbon = theme::purple});
    addNotice(layer, {.name = "watchAdpopupdoubleBalance",
                      .title = "Doubled!",
                      .picture = "icons/wallet",
                      .words = "The magic ball has doubled all the cash in your pocket.",
                      .choice = {"watchAdpopupdoubleBalanceClose", "Sweet!"},
                      .ribbon = theme::purple});
    addNotice(layer, {.name = "customizePopup",
                      .title = "Unlocked!",
                      .picture = "icons/wardrobe",
                      .words = "More looks for your packet are ready to wear. Find them under Packet.",
                      .choice = {"customizePopupClose", "Sweet!"},
                      .ribbon = theme::purple});

    // Both popups below show these words and differ only in their names and close handlers, so a
    // new wording belongs here.
    constexpr std::string_view noVideo =
        "There is no video to watch right now. Try again the next time you open the game.";
    addNotice(layer, {.name = "noAdsPopup",
                      .title = "No Video",
                      .picture = "icons/no_video",
                      .words = noVideo,
                      .choice = {"noAdsPopupClose", "OK"},
                      .ribbon = theme::blue});
    addNotice(layer, {.name = "noAdsPopupsingle",
                      .title = "No Video",
                      .picture = "icons/no_video",
                      .words = noVideo,
                      .choice = {"noAdsPopupsingleClose", "OK"},
                      .ribbon = theme::blue});
}

} // namespace scene
