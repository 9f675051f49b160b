/*
 * Pays the player automatically while a saved flag is on. The okay buttons set the flags of the
 * timed runs, frame() pays for them and keeps the shared one-second tick going, and
 * tapautoclicker() clears a flag when its run has lasted long enough. The lifetime clicker has no
 * tick, just a switch.
 */
#include "game/core/auto_clickers.h"

namespace game {
namespace keys {
const IntKey autoclickerlifeon{"autoclickerlifeon"};
} // namespace keys

AutoClickers::AutoClickers(const Context& context, const Uses& uses)
    : Feature(context),
      uses_(uses), runs_{{
                       {"autoclickerOkayClick", scene_.get("autoclickerPopUp"), keys::autoclicker, 60, true},
                       {"autoclickerOkayAutoClick", scene_.get("autoclickerPopUpAuto"), keys::autoclickerauto, 30,
                        false},
                   }} {
    for (const Run& run : runs_) {
        // The handler keeps a reference into runs_, so that array must stay where it is as long as
        // the binding lives.
        bind(run.okay, [this, &run] {
            run.popup.hide();
            prefs_.set(run.on, 1);
            uses_.badge.show(ClockBadge::Rate::Single);
        });
    }
    // Each face of the switch is named for the state that it shows.
    bind("autoClickerOnClick", [this] { switchLifetime(false); });
    bind("autoClickerOffClick", [this] { switchLifetime(true); });
}

void AutoClickers::frame() {
    for (const Run& run : runs_) {
        if (!prefs_.isSet(run.on)) continue;
        // The first run found on takes an idle tick. With both switched on together, the 60-second
        // run counts first and the other pays for about 90 seconds in all.
        if (!autoClickerBool_.running()) autoClickerBool_.every(1s, [this, &run] { tapautoclicker(run); });
        payOnce();
    }
    refreshSwitch();
    if (prefs_.isSet(keys::autoclickerlifeonce) && prefs_.isSet(keys::autoclickerlifeon) &&
        prefs_.get(keys::autoclicker) == 0) {
        // The lifetime clicker gives way to the 60-second run but adds to the 30-second one.
        payOnce();
    }
}

void AutoClickers::tapautoclicker(const Run& run) {
    uses_.badge.turnHand(++tapautoclickertimer_, run.seconds);
    if (tapautoclickertimer_ < run.seconds) return;

    prefs_.set(run.on, 0);
    autoClickerBool_.stop();
    // The next run counts with the same variable, so it has to start from zero.
    tapautoclickertimer_ = 0;
    if (run.endsTint) uses_.tint.stop();
    uses_.badge.autoclickertimefunction();
}

void AutoClickers::payOnce() {
    uses_.wallet.earn(stage_.random().range(1, 4) * uses_.income.perTap());
    uses_.effects.playAutoClick();
    uses_.tint.startIfStopped();
}

void AutoClickers::grantLifetime() {
    prefs_.set(keys::autoclickerlifeonce, 1);
    switchLifetime(true);
}

void AutoClickers::switchLifetime(bool on) {
    prefs_.set(keys::autoclickerlifeon, on ? 1 : 0);
    refreshSwitch();
}

void AutoClickers::refreshSwitch() {
    // The switch stays out of sight until the lifetime clicker has been granted.
    view_.autoClickLife.setActive(prefs_.isSet(keys::autoclickerlifeonce));
    showEither(prefs_.isSet(keys::autoclickerlifeon), view_.autoClickLifeOn, view_.autoClickLifeOff);
}

} // namespace game
