/*
 * Swaps the main screen for the reward panel, and on the claim swaps it back and runs the
 * packaging callback.
 */
#include "game/core/level_reward.h"

#include "game/core/keys.h"

namespace game {

LevelReward::LevelReward(const Context& context, ClockBadge& badge, std::function<void()> presentPackaging)
    : Feature(context), badge_(badge), presentPackaging_(std::move(presentPackaging)) {
    bind("ClaimRewardClick", &LevelReward::ClaimRewardClick);
}

void LevelReward::commonClaimReward() {
    view_.ClaimGift.show();
    view_.mainMenu.hide();
    view_.weedpacket.hide();
    hideAll(view_.panels);
    badge_.hide();
}

void LevelReward::ClaimRewardClick() {
    view_.ClaimGift.hide();
    view_.mainMenu.show();
    view_.weedpacket.show();
    hideAll(view_.panels);
    // Runs after the panels are hidden, so that a panel it opens stays open.
    presentPackaging_();
    // Opening the reward hid the badge, so it has to come back if one of these runs is still on.
    if (prefs_.isSet(keys::autoclicker) || prefs_.isSet(keys::autoclickerauto)) {
        badge_.show(ClockBadge::Rate::Single);
    } else {
        badge_.hide();
    }
}

} // namespace game
