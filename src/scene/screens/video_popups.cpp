#include "scene/screens/screens.h"
#include "scene/widgets/dialog.h"

namespace scene {

void addVideoPopups(Node& layer) {
    Dialog cash(popup(layer, "watchAdpopup"), "Pay Day!", theme::purple);
    cash.celebrate("icons/cash_3", 280);
    cash.text({}, 1, theme::headline).named("watchAdpopupLabel");
    cash.choices({{"watchAdpopupClose", "Sweet!"}});

    addNotice(layer, {"watchAdpopupperSec",
                      "Cities Boosted!",
                      "icons/territory",
                      "Your territories pay 25% more every second, for the next 2 hours.",
                      {"watchAdpopupperSecClose", "Sweet!"},
                      theme::purple});
    addNotice(layer, {"watchAdpopupperClick",
                      "Clicks Boosted!",
                      "icons/dealer",
                      "Every click on the packet pays 25% more, for the next 2 hours.",
                      {"watchAdpopupperClickClose", "Sweet!"},
                      theme::purple});
    addNotice(layer, {"watchAdpopupdoubleBalance",
                      "Doubled!",
                      "icons/wallet",
                      "The magic ball has doubled all the cash in your pocket.",
                      {"watchAdpopupdoubleBalanceClose", "Sweet!"},
                      theme::purple});
    addNotice(layer, {"customizePopup",
                      "Unlocked!",
                      "icons/wardrobe",
                      "The next looks for your packet are ready to wear. Find them under Packet.",
                      {"customizePopupClose", "Sweet!"},
                      theme::purple});

    constexpr std::string_view noVideo =
        "There is no video to watch right now. Try again the next time you open the game.";
    addNotice(layer, {"noAdsPopup", "No Video", "icons/no_video", noVideo, {"noAdsPopupClose", "OK"}, theme::blue});
    addNotice(
        layer,
        {"noAdsPopupsingle", "No Video", "icons/no_video", noVideo, {"noAdsPopupsingleClose", "OK"}, theme::blue});
}

} // namespace scene
