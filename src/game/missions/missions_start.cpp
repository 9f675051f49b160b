/*
 * Starts missions once the player's level allows it, by setting the first skip prices and bringing
 * up the icon, and introduces them with a popup. Both steps have their own saved mark, so the
 * checks can be called repeatedly.
 */
#include "game/missions/missions_start.h"

#include "game/core/keys.h"

namespace game {
namespace keys {
const IntKey rewardfirsttime{"rewardfirsttime"}; // Missions have started.
const IntKey missionIcon{"missionIcon"};         // Their introduction has been scheduled.
} // namespace keys

MissionsStart::MissionsStart(const Context& context, const MissionProgress& progress, SkipPrices& prices,
                             const LevelReward& reward)
    : Feature(context), progress_(progress), prices_(prices), reward_(reward) {
    bindClose("missioniconPopupClick", view_.missioniconPopup);
}

void MissionsStart::refreshIcon() {
    view_.missionsIcon.setActive(prefs_.isSet(keys::rewardfirsttime));
}

void MissionsStart::commonUpdateMissions() {
    if (!progress_.levelIsHighEnough() || prefs_.get(keys::rewardfirsttime) != 0) return;
    prices_.setFromMoney();
    // Has to precede refreshIcon, which shows the icon by this mark.
    prefs_.set(keys::rewardfirsttime, 1);
    refreshIcon();
}

void MissionsStart::missioniconfunction() {
    const bool busy =
        prefs_.get(keys::autoclicker) != 0 || prefs_.get(keys::autoclickerthree) != 0 || reward_.showing();
    if (busy || !progress_.levelIsHighEnough() || prefs_.get(keys::missionIcon) != 0) return;
    scheduler_.after(5s, [this] { view_.missioniconPopup.show(); });
    // Set when the popup is scheduled, not when it shows, so calls during the 5 seconds do not
    // schedule another.
    prefs_.set(keys::missionIcon, 1);
}

} // namespace game
