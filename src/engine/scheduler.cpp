/*
 * Keeps delayed and repeating calls in a map sorted by due frame and then by booking order, so the
 * next one is at the front. Both classes book through `add`, and the turn it returns is the key by
 * which a timer erases its call. Running what is due takes calls off the front until one lies
 * ahead of the current frame.
 */
#include "engine/scheduler.h"

#include <utility>

namespace engine {

void Scheduler::after(Seconds delay, Step step) {
    add(delay, {std::move(step), {}, nullptr});
}

void Scheduler::every(Seconds period, Step step) {
    add(period, {std::move(step), period, nullptr});
}

Scheduler::Turn Scheduler::add(Seconds delay, Call call) {
    const Turn turn{frame_ + toFrames(delay), nextOrder_++};
    calls_.emplace(turn, std::move(call));
    return turn;
}

void Scheduler::runDue() {
    while (!calls_.empty() && calls_.begin()->first.frame <= frame_) {
        auto entry = calls_.extract(calls_.begin());
        // A copy, and the next turn booked first: the step may stop or restart its own timer.
        const Call call = entry.mapped();
        std::optional<Turn> next;
        if (call.period > Seconds::zero()) {
            entry.key().frame += toFrames(call.period);
            next = calls_.insert(std::move(entry)).position->first;
        }
        // Written before the step runs, so a one-shot timer already reads as stopped inside it.
        // The timer is not touched afterwards.
        if (call.timer) call.timer->turn_ = next;
        call.step();
    }
}

void Timer::after(Seconds delay, Scheduler::Step step) {
    stop();
    turn_ = scheduler_.add(delay, {std::move(step), {}, this});
}

void Timer::every(Seconds period, Scheduler::Step step) {
    stop();
    turn_ = scheduler_.add(period, {std::move(step), period, this});
}

void Timer::stop() {
    if (turn_) scheduler_.calls_.erase(*turn_);
    turn_.reset();
}

} // namespace engine
