#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr int framesPerSecond = 60;

/// Game time. It stands still while the app is paused.
using Seconds = std::chrono::duration<double>;

inline constexpr Seconds oneFrame{1.0 / framesPerSecond};

inline std::int64_t toFrames(Seconds time) {
    return std::llround(time.count() * framesPerSecond);
}

/// Wall-clock time. No time zone or summer time moves it.
using Timestamp = std::chrono::sys_time<std::chrono::microseconds>;

} // namespace engine
