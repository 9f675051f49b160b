#pragma once

#include "engine/prefs.h"
#include "engine/saturated.h"

namespace game {

/// Whole seconds, and below zero if the clock was set back. An unreadable stamp counts as no time away.
inline int secondsSince(const engine::Prefs& prefs, engine::StampKey stamp, engine::Timestamp now) {
    const auto away = now - prefs.get(stamp).value_or(now);
    return engine::saturated(std::chrono::duration_cast<std::chrono::seconds>(away).count());
}

} // namespace game
