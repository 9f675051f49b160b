/*
 * Counts seconds of play and adds to the farm's stored money once a full hour has been counted,
 * then pays whole minutes for time spent away when the game regains focus. Each tick and each
 * pause moves a saved time stamp to the present, so the catch-up covers just the gap since the
 * last of them. Both paths add to the same stored amount and cap it at the capacity.
 */
#include "game/upgrades/farm_clock.h"

#include "game/core/bonuses.h"
#include "game/core/time_away.h"

namespace game {
namespace keys {
const StampKey sysString{"sysString"};
} // namespace keys

namespace {

constexpr int secondsPerMinute = 60;
constexpr int minutesPerHour = 60;

} // namespace

CountDownTimer::CountDownTimer(Node& node, engine::Prefs& prefs, Income& income, std::function<void()> openPanel)
    : Component(node), prefs_(prefs), income_(income), openPanel_(std::move(openPanel)) {}

bool CountDownTimer::produces() const {
    return prefs_.get(keys::totalcapacity) > 0 && prefs_.get(keys::totalhrs) > 0;
}

bool CountDownTimer::full() const {
    return prefs_.get(keys::earnedvalue) >= prefs_.get(keys::totalcapacity);
}

void CountDownTimer::cap() {
    if (full()) prefs_.set(keys::earnedvalue, prefs_.get(keys::totalcapacity));
}

void CountDownTimer::refreshFill() {
    cap();
    // The capacity must be above zero here, which `StartCounter` makes sure of through `produces`.
    // A store of 300 out of 1200 gives 300 * 125 / 1200, a bar of 31.
    const Amount fill = prefs_.get(keys::earnedvalue) * fullBar / prefs_.get(keys::totalcapacity);
    setBar(view_.farmindicator, fill.get_si());
    view_.farmNotification.setActive(full());
    income_.commonlabeloperationvalues();
}

void CountDownTimer::restartStep() {
    counterValue_ = 0;
    stamp(stage().now());
}

void CountDownTimer::stamp(engine::Timestamp time) {
    prefs_.set(keys::sysString, time);
}

void CountDownTimer::start() {
    stage().scheduler().every(1s, [this] { StartCounter(); });
    if (prefs_.isSet(keys::operationsunlock) && full()) openPanel_();
}

void CountDownTimer::StartCounter() {
    ++counterValue_;
    // The stamp moves along, so that no catch-up pays for a second that was counted here.
    stamp(stage().now());
    if (!produces()) return;

    if (counterValue_ >= secondsPerMinute * minutesPerHour) {
        // The bonus is worked out before this hour's production goes into the store.
        const Amount bonus = perkBonus(prefs_, perk::farmProduction, prefs_.get(keys::earnedvalue));
        prefs_.add(keys::earnedvalue, prefs_.get(keys::totalhrs) + bonus);
        counterValue_ = 0;
    }
    refreshFill();
}

void CountDownTimer::GoToMaximize() {
    const int away = secondsSince(prefs_, keys::sysString, stage().now());
    if (produces() && away > secondsPerMinute) {
        // Being away for 150 seconds pays 2 minutes; the other 30 seconds are dropped, as the
        // stamp moves to the present below.
        prefs_.add(keys::earnedvalue, prefs_.get(keys::totalhrs) / minutesPerHour * (away / secondsPerMinute));
        cap();
        income_.commonlabeloperationvalues();
    }
    stamp(stage().now());
}

} // namespace game
