#pragma once

#include "engine/prefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

inline int saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// Whole seconds, and below zero if the clock was set back. An unreadable stamp counts as no time away.
inline int secondsSince(const engine::Prefs& prefs, engine::StampKey stamp, engine::Timestamp now) {
    return saturated(std::chrono::duration_cast<std::chrono::seconds>(now - prefs.get(stamp).value_or(now)).count());
}

} // namespace game
