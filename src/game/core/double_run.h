#pragma once

#include "game/core/clock_badge.h"
#include "game/core/income.h"
#include "game/core/wallet.h"

namespace game {

/// The auto-clicker that some missions give: ten seconds in which the money per tap is doubled.
class DoubleRun : public Feature {
public:
    static constexpr int seconds = 10;

    DoubleRun(const Context& context, Wallet& wallet, Income& income, ClockBadge& badge);

    /// Starts counting and paying if a run is on, whether it began in this launch or an earlier one.
    void startWhenOn();

private:
    void autoclickerthreeOkayClick();
    void tapautoclickerthree();
    void commonclickereffectthree();

    Wallet& wallet_;
    Income& income_;
    ClockBadge& badge_;
    engine::Timer autoClickerBoolthree_{scheduler_}; ///< Ticks once a second.
    engine::Timer ontimeoncethree_{scheduler_};      ///< Pays ten times a second.
    int tapautoclickertimerthree_ = 0;               ///< Its ticks so far.

    struct View {
        const Directory& scene;
        Node& autoclickerPopUpthree = scene.get("autoclickerPopUpthree");
        Nodes panels = scene.all({"Reputation", "Territory", "Operations", "store", "customization", "farm"});
    } view_{scene_};
};

} // namespace game
