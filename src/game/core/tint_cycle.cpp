/*
 * Steps the background through a table of colours on a one-second timer. changeBGtimer_ is the
 * index of the next colour, and it outlives stop().
 */
#include "game/core/tint_cycle.h"

#include "game/core/keys.h"

#include <array>

namespace game {
namespace {

/// White comes only in the first round after a launch.
constexpr auto tints = std::to_array<engine::Colour>({
    {1, 1, 1},
    {0, 0.46F, 0.64F},
    {0, 0.72F, 0.75F},
    {0.62F, 0.04F, 0.06F},
    {0.77F, 0.46F, 0.09F},
    {0.39F, 0.55F, 0.17F},
    {0, 0.65F, 0.32F},
});
constexpr int endOfRound = tints.size();

} // namespace

void TintCycle::startIfStopped() {
    if (!onlyOnce_.running()) onlyOnce_.every(1s, [this] { changeBg(); });
}

void TintCycle::stop() {
    onlyOnce_.stop();
    bg_.setTint(tints.front());
}

void TintCycle::stopAfterMiss() {
    if (changeBGtimer_ < endOfRound || prefs_.isSet(keys::autoclicker) || prefs_.isSet(keys::autoclickerauto)) return;
    stop();
    changeBGtimer_ = 1;
}

// After colour 6 the counter is 7, and the next tick only sets it back to 1. The last colour
// therefore lasts two ticks, and index 0 is not reached again.
void TintCycle::changeBg() {
    if (changeBGtimer_ == endOfRound) {
        changeBGtimer_ = 1;
    } else {
        bg_.setTint(tints[changeBGtimer_++]);
    }
}

} // namespace game
