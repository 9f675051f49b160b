#pragma once

#include "game/core/clock_badge.h"
#include "game/core/effects.h"
#include "game/core/income.h"
#include "game/core/tint_cycle.h"
#include "game/core/wallet.h"

namespace game {

/// The auto-clickers that pay in every frame: the 60-second run, the 30-second run and the lifetime one.
class AutoClickers : public Feature {
public:
    struct Uses {
        Wallet& wallet;
        Income& income;
        Effects& effects;
        TintCycle& tint;
        ClockBadge& badge;
    };

    AutoClickers(const Context& context, const Uses& uses);

    void frame();
    void grantLifetime();
    void refreshSwitch();

private:
    struct Run {
        std::string_view okay;
        Node& popup;
        engine::IntKey on;
        int seconds;
        bool endsTint;
    };

    void tapautoclicker(const Run& run);
    void payOnce();
    void switchLifetime(bool on);

    Uses uses_;
    std::array<Run, 2> runs_;
    /// One tick serves both runs: while one counts, the other already pays but waits its turn.
    engine::Timer autoClickerBool_{scheduler_};
    int tapautoclickertimer_ = 0; ///< Its ticks so far.

    struct View {
        const Directory& scene;
        Node& autoClickLife = scene.get("autoClickLife");
        Node& autoClickLifeOn = scene.get("autoClickLifeOn");
        Node& autoClickLifeOff = scene.get("autoClickLifeOff");
    } view_{scene_};
};

} // namespace game
