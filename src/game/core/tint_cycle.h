#pragma once

#include "game/core/feature.h"

namespace game {

/// The background changes colour every second once the player taps.
class TintCycle : public Feature {
public:
    explicit TintCycle(const Context& context) : Feature(context) {}

    void startIfStopped();
    /// Whitens the background. The next start goes on from the same colour.
    void stop();
    /// A press beside the packet ends the cycle, but only right after its last colour and with no timed run on.
    void stopAfterMiss();

private:
    void changeBg();

    int changeBGtimer_ = 0;
    engine::Timer onlyOnce_{scheduler_}; ///< Runs while the colours change.
    Sprite& bg_ = scene_.get<Sprite>("bg");
};

} // namespace game
