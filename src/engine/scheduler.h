#pragma once

#include "engine/time.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace engine {

class Timer;

/// The game clock, and the calls that wait on it. Calls due in the same frame run in the order they were first made.
class Scheduler {
public:
    using Step = std::function<void()>;

    /// For steps that are never called off, of owners that last as long as the launch. Others use a Timer.
    void after(Seconds delay, Step step);
    void every(Seconds period, Step step);

    /// Time since the launch.
    Seconds now() const { return oneFrame * static_cast<double>(frame_); }

    void advance() { ++frame_; }
    void runDue();

private:
    friend class Timer;

    struct Turn {
        std::int64_t frame;
        std::uint64_t order;

        friend auto operator<=>(const Turn&, const Turn&) = default;
    };
    struct Call {
        Step step;
        Seconds period; ///< Zero for a call that runs once.
        Timer* timer;
    };

    Turn add(Seconds delay, Call call);

    std::map<Turn, Call> calls_;
    std::int64_t frame_ = 0;
    std::uint64_t nextOrder_ = 0;
};

/// One delayed or repeating call that can be stopped, and that ends with its owner. Starting it again replaces it.
class Timer {
public:
    explicit Timer(Scheduler& scheduler) : scheduler_(scheduler) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void after(Seconds delay, Scheduler::Step step);
    /// The first call comes after one period.
    void every(Seconds period, Scheduler::Step step);
    void stop();
    bool running() const { return turn_.has_value(); }

private:
    friend class Scheduler;

    Scheduler& scheduler_;
    std::optional<Scheduler::Turn> turn_;
};

} // namespace engine
