/*
 * Builds the level reward dialog, whose picture, words and button caption all follow one question,
 * whether new items are waiting, so that they cannot disagree.
 */
#include "game/customisation/wardrobe.h"
#include "scene/screens/screens.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/dialog.h"

namespace scene {

void addLevelReward(Node& layer, const engine::Prefs& prefs) {
    const auto bringsLooks = [&prefs] { return game::hasNewItems(prefs); };
    Node& root = popup(layer, "ClaimGift");
    rays(root, 1200, theme::gold);

    Dialog dialog(root, "Congratulations!", theme::yellow);
    Sprite& prize = dialog.celebrate("icons/gift", 310);
    everyFrame(prize, [&prize, bringsLooks] { prize.setPicture(bringsLooks() ? "icons/gift" : "icons/star"); });
    dialog.text({}, 1, theme::headline).named("claimgiftLabel");
    sayEither(dialog.text({}, 1), bringsLooks, "New looks are waiting for your packet.", "Your empire keeps growing.")
        .named("claimgiftWords");
    // The button is made without a caption, because its words change with the answer and are laid
    // over it as a separate text.
    Node& choice = *dialog.choices({{"ClaimRewardClick", {}}}).children().front();
    sayEither(text(choice, {}, theme::action, 400), bringsLooks, "Claim", "To your packet").at({0, 4});
}

} // namespace scene
