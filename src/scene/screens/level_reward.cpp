#include "scene/screens/screens.h"
#include "scene/widgets/dialog.h"

namespace scene {

void addLevelReward(Node& layer) {
    Node& root = popup(layer, "ClaimGift");
    rays(root, 1200, theme::gold);
    Dialog dialog(root, "Congratulations!", theme::yellow);
    dialog.celebrate("icons/gift", 310);
    dialog.text({}, 1, theme::headline).named("claimgiftLabel");
    dialog.text("See which looks your packet can wear now.", 1);
    dialog.choices({{"ClaimRewardClick", "Claim"}});
}

} // namespace scene
