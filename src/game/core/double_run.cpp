/*
 * Runs a timed boost that doubles tap income and pays by itself. The okay button just sets a saved
 * flag and raises the income; startWhenOn() sees the flag and starts two timers, one that counts
 * seconds and one that pays. When the count is full, both stop and the income is halved again.
 */
#include "game/core/double_run.h"

namespace game {

DoubleRun::DoubleRun(const Context& context, Wallet& wallet, Income& income, ClockBadge& badge)
    : Feature(context), wallet_(wallet), income_(income), badge_(badge) {
    bind("autoclickerthreeOkayClick", &DoubleRun::autoclickerthreeOkayClick);
}

void DoubleRun::autoclickerthreeOkayClick() {
    view_.autoclickerPopUpthree.hide();
    badge_.show(ClockBadge::Rate::Double);
    hideAll(view_.panels);
    // The end halves once, so a run that is already on must not double again.
    if (!prefs_.isSet(keys::autoclickerthree)) {
        prefs_.set(keys::autoclickerthree, 1);
        income_.setMoneyPerTap(prefs_.get(keys::tatalreput));
    }
    income_.commonlabelterrotriesvalues();
}

void DoubleRun::startWhenOn() {
    // Repeated calls do no harm while the tick runs. A flag still set when the object is new
    // starts the full run over, since the count is not saved.
    if (!prefs_.isSet(keys::autoclickerthree) || autoClickerBoolthree_.running()) return;
    autoClickerBoolthree_.every(1s, [this] { tapautoclickerthree(); });
    // Ten payments of twice tatalreput come to about 20 times that value per second.
    ontimeoncethree_.every(100ms, [this] { commonclickereffectthree(); });
}

void DoubleRun::tapautoclickerthree() {
    badge_.turnHand(++tapautoclickertimerthree_, seconds);
    if (tapautoclickertimerthree_ < seconds) return;

    // With the flag still set, startWhenOn() would start the timers again.
    prefs_.set(keys::autoclickerthree, 0);
    autoClickerBoolthree_.stop();
    ontimeoncethree_.stop();
    tapautoclickertimerthree_ = 0;
    badge_.autoclickertimefunction();
    income_.setMoneyPerTap(prefs_.get(keys::tatalreput) / 2);
    income_.commonlabelterrotriesvalues();
}

// Unlike other earnings, these do not draw the attention of the FBI.
void DoubleRun::commonclickereffectthree() {
    const Amount amount = 2 * prefs_.get(keys::tatalreput);
    wallet_.grant(amount);
    prefs_.add(keys::levelindicate, amount);
}

} // namespace game
