/*
 * Keeps a count of seconds in memory and saves it with a time stamp at each tick. On return from a
 * pause, the time since the stamp is taken off the saved count. frame() notices a count below zero
 * and calls expire(), which stops the tick, writes the flag and puts the count at its rest value.
 */
#include "game/core/countdown.h"

#include "game/core/time_away.h"

#include <fmt/core.h>

namespace game {

Countdown::Countdown(Node& node, engine::Prefs& prefs, const Plan& plan, const Display& display)
    : Component(node), prefs_(prefs), plan_(plan), display_(display), tick_(stage().scheduler()) {}

void Countdown::begin() {
    counterValue_ = plan_.seconds;
    activatetimer_ = true;
    save();
}

void Countdown::beginWithFlag() {
    prefs_.set(plan_.flag, 1);
    begin();
}

void Countdown::stamp() {
    prefs_.set(plan_.stamp, stage().now());
}

void Countdown::clear() {
    counterValue_ = 0;
    save();
}

void Countdown::save() {
    prefs_.set(plan_.counter, counterValue_);
    stamp();
}

void Countdown::frame() {
    // Zero still counts as time left, so a plan of 60 seconds expires at its 61st tick.
    if (counterValue_ < 0) {
        expire();
    } else {
        refreshLabel();
    }
    // This follows the expiry check, because expire() would stop a tick started before it.
    if (std::exchange(activatetimer_, false)) tick_.every(1s, [this] { StartCounter(); });
}

void Countdown::StartCounter() {
    counterValue_ = engine::saturated(std::int64_t{counterValue_} - 1);
    save();
}

void Countdown::expire() {
    tick_.stop();
    prefs_.set(plan_.flag, plan_.flagAtExpiry);
    prefs_.set(plan_.counter, 0);
    // A rest value of 1 ends the expiry, while -1 makes expire() run again in each later frame
    // until the countdown begins anew.
    counterValue_ = plan_.restValue;
}

void Countdown::GoToMaximize() {
    const int saved = prefs_.get(plan_.counter);
    int elapsed = secondsSince(prefs_, plan_.stamp, stage().now());
    // A clock set back lengthens a countdown that runs. One that has run out has no tick that could end it again.
    if (hasRunOut(saved)) elapsed = std::max(elapsed, 0);
    // With 100 saved and 30 seconds away, 70 remain. The 64-bit difference cannot overflow before
    // it is brought back to an int.
    counterValue_ = engine::saturated(std::int64_t{saved} - elapsed);
    save();
}

void Countdown::refreshLabel() {
    if (!display_.label || displayed_ == counterValue_) return;
    displayed_ = counterValue_;
    // For 3725 seconds this gives 62 minutes and 1 hour, shown as 0 days, 1, 2 and 5.
    const int minutes = counterValue_ / 60;
    const int hours = minutes / 60;
    display_.label->setText(
        fmt::format(fmt::runtime(display_.format), hours / 24, hours % 24, minutes % 60, counterValue_ % 60));
}

} // namespace game
