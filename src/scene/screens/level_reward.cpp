#include "scene/screens/screens.h"
#include "scene/widgets/dialog.h"
#include "scene/widgets/shower.h"

namespace scene {

void addLevelReward(Node& layer) {
    Node& root = popup(layer, "ClaimGift");
    rays(root, 1200, theme::gold);
    Dialog dialog(root, "Congratulations!", theme::yellow);
    Node& stage = dialog.row(320);
    rays(stage, 440, theme::gold);
    shower(stage);
    throb(picture(stage, "icons/gift", 260), 1.07F);
    dialog.text({}, 1, theme::headline).named("claimgiftLabel");
    dialog.text("See which looks your packet can wear now.", 1);
    dialog.choices({{"ClaimRewardClick", "Claim"}});
}

} // namespace scene
