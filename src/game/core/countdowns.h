#pragma once

#include "game/core/countdown.h"
#include "game/core/income.h"

namespace game {

/// Whether either of the magic ball's two pauses runs.
bool magicBallRests(const engine::Prefs& prefs);

/// The game's eleven countdowns.
struct Countdowns {
    Countdowns(const Context& context, Income& income);

    Countdown& cdt1;  ///< The magic ball's pause between two videos.
    Countdown& cdt2;  ///< The cool-down between two missions.
    Countdown& cdt3;  ///< The magic ball's pause after a whole cycle.
    Countdown& cdt4;  ///< The wait for the next packaging video.
    Countdown& cdt5;  ///< The lock on the ball's auto-clicker,
    Countdown& cdt6;  ///< on its per-second boost
    Countdown& cdt7;  ///< and on its per-tap boost.
    Countdown& cdt8;  ///< The life of the per-second boost
    Countdown& cdt9;  ///< and of the per-tap boost.
    Countdown& cdt10; ///< The lock on the ball's doubled balance.
    Countdown& cdtr;  ///< The life of the special deal.
};

} // namespace game
