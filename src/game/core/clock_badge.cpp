/*
 * Shows a shared stopwatch, turns its hand as a run's ticks come in, and fades it out at the end
 * through a repeating timer and a delayed hide.
 */
#include "game/core/clock_badge.h"

namespace game {
namespace {

constexpr float shownAlpha = 0.99F;
constexpr engine::Seconds fadeTime = 2s;

} // namespace

void ClockBadge::show(Rate rate) {
    view_.autoclickertime.show().setAlpha(shownAlpha);
    view_.Label2xTimerImage.setActive(rate == Rate::Double);
}

void ClockBadge::hide() {
    view_.autoclickertime.hide();
    view_.Label2xTimerImage.hide();
}

void ClockBadge::turnHand(int ticks, int length) {
    // Tick 15 of 60 gives -90 degrees.
    view_.clockmovement.setRotation(-360 * static_cast<float>(ticks) / static_cast<float>(length));
}

void ClockBadge::autoclickertimefunction() {
    fade_.every(engine::oneFrame, [this, began = scheduler_.now()] {
        // After one second this is 0.5, so alpha is 0.495. Past two seconds the maximum holds
        // alpha at zero until the hide.
        const auto faded = static_cast<float>((scheduler_.now() - began) / fadeTime);
        view_.autoclickertime.setAlpha(shownAlpha * std::max(0.F, 1 - faded));
    });
    scheduler_.after(3s, [this] {
        hide();
        fade_.stop();
    });
}

} // namespace game
