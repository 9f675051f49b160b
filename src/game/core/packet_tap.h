#pragma once

#include "game/core/effects.h"
#include "game/core/income.h"
#include "game/core/levels.h"
#include "game/core/panel_guard.h"
#include "game/core/tint_cycle.h"
#include "game/core/wallet.h"

namespace game {

/// A press on the packet pays, and pays twice or three times over when taps come quickly.
class PacketTap : public Feature {
public:
    struct Uses {
        const PanelGuard& guard;
        Wallet& wallet;
        Income& income;
        Effects& effects;
        TintCycle& tint;
        Levels& levels;
    };

    PacketTap(const Context& context, const Uses& uses) : Feature(context), uses_(uses) {}

    /// Returns whether the packet was tapped in this frame.
    bool frame();

private:
    void tap();
    void TapCountfunction();

    Uses uses_;
    int tapCount_ = 0;

    struct View {
        const Directory& scene;
        Node& WeedPacket = scene.get("WeedPacket");
        Node& weedpacketscale = scene.get("weedpacketscale");
    } view_{scene_};
};

} // namespace game
