/*
 * Counts a label down beside a dead button on two timers: a tick that repeats each second, and a
 * single activation that swaps in the working button and stops the tick.
 */
#include "game/raids/delayed_button.h"

namespace game {

spinbonusBtnActDeActFBI::spinbonusBtnActDeActFBI(Node& node, Node& active, Node& deactive, Label& timerlabel)
    : Component(node), active_(active), deactive_(deactive), timerlabel_(timerlabel) {}

void spinbonusBtnActDeActFBI::enable() {
    deactive_.show();
    active_.hide();
    moonActivate(std::chrono::seconds(waitSeconds));
    // The label keeps what it said until the first second is up.
    showtimer_ = waitSeconds;
    count_.every(1s, [this] { show(showtimer_ - 1); });
}

void spinbonusBtnActDeActFBI::show(int seconds) {
    showtimer_ = seconds;
    timerlabel_.setText(std::to_string(seconds));
}

void spinbonusBtnActDeActFBI::moonActivate(engine::Seconds wait) {
    activation_.after(wait, [this] {
        deactive_.hide();
        active_.show();
        count_.stop();
        // Back to 2, which enable leaves standing through the first second of the next wait.
        show(waitSeconds);
    });
}

} // namespace game
