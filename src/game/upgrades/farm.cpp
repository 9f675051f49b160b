/*
 * Lets the player open the farm and collect what it has stored, once or doubled by a video, and
 * unlocks it at a set level. Its figures live in the prefs, which the timer is also given, and
 * both ways of collecting end in collect, which pays and empties the store. Closing the unlock
 * popup raises a flag that makes showTutorialWhenDue show the tutorial once.
 */
#include "game/upgrades/farm.h"

#include "game/core/notation.h"

namespace game {

Farm::Farm(const Context& context, const Uses& uses)
    : Feature(context), uses_(uses),
      cdt_(stage_.root().add().attach<CountDownTimer>(prefs_, uses.income, [this] { FarmClick(); })) {
    bind("FarmClick", &Farm::FarmClick);
    bind("collectFarmClick", &Farm::collectFarmClick);
    bind("increaseFarmClick", &Farm::increaseFarmClick);
    bind("magicBallVideoFarmClick", &Farm::magicBallVideoFarmClick);
    bind("farmUnlockclose", &Farm::farmUnlockclose);
    bindClose("FarmClose", view_.farm);
}

void Farm::seed() {
    prefs_.set(keys::totalhrs, 60);
    prefs_.set(keys::totalcapacity, 100);
    prefs_.set(keys::earnedvalue, 0);
    cdt_.stamp(stage_.now());
}

void Farm::reset() {
    seed();
    // Must follow seed, which stamps the current time; the other way round that stamp would win.
    cdt_.stamp(engine::Prefs::stampOrigin);
}

void Farm::doubleProduction() {
    // All three double together, so the store keeps its proportion: 30 of 100 becomes 60 of 200.
    for (const auto key : {keys::totalcapacity, keys::totalhrs, keys::earnedvalue}) doubleAmount(prefs_, key);
    uses_.income.commonlabeloperationvalues();
}

void Farm::refreshIcon() {
    view_.farmIcon.setActive(prefs_.get(keys::operationsunlock) != 0);
}

void Farm::unlockWhenDue() {
    if (prefs_.get(keys::operationsunlock) != 0 || prefs_.get(keys::levelindicate) < unlockedAt) return;
    // Set first, because refreshIcon reads it.
    prefs_.set(keys::operationsunlock, 1);
    refreshIcon();
    view_.farmUnlockpopup.show();
}

void Farm::farmUnlockclose() {
    view_.farmUnlockpopup.hide();
    calimGiftOnce_ = true;
}

void Farm::showTutorialWhenDue() {
    if (!calimGiftOnce_ || uses_.levelReward.showing()) return;
    view_.tutoria3.show();
    calimGiftOnce_ = false;
}

void Farm::FarmClick() {
    if (uses_.guard.blocksOpeners()) return;
    view_.farm.show();
    if (!cdt_.produces()) return;
    cdt_.refreshFill();
    view_.watchAnAdFarm.setActive(cdt_.full());
}

void Farm::increaseFarmClick() {
    view_.farm.hide();
    uses_.panels.OperationsClick();
}

void Farm::collectFarmClick() {
    // Copied before collect sets the saved value to 0. The task is told this amount, without the
    // perk bonus.
    const Amount stored = prefs_.get(keys::earnedvalue);
    collect(1);
    uses_.tasks.amountReached(Goal::Kind::FarmCollection, stored);
}

void Farm::magicBallVideoFarmClick() {
    uses_.ads.showVideo(view_.noAdsPopup, [this](ShowResult result) { HandleShowResultFarm(result); });
}

// The doubled collection completes no task.
void Farm::HandleShowResultFarm(ShowResult result) {
    if (!uses_.ads.concludeVideo(result)) return;
    view_.watchAdpopupLabel.setText("you earned =W " + shortAmount(collect(2)));
    view_.watchAdpopup.show();
}

Amount Farm::collect(int times) {
    view_.farm.hide();
    const Amount& stored = prefs_.get(keys::earnedvalue);
    // Worked out before the store is emptied. The bonus rests on the single amount: 100 stored
    // with a bonus of 10 pays 210 when doubled, not 220.
    Amount paid = times * stored + perkBonus(prefs_, perk::farmCollection, stored);
    uses_.wallet.earn(paid);
    uses_.levels.check();

    cdt_.restartStep();
    prefs_.set(keys::earnedvalue, 0);
    uses_.income.commonlabeloperationvalues();
    return paid;
}

} // namespace game
