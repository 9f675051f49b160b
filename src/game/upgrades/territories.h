#pragma once

#include "game/upgrades/upgrade_track.h"

namespace game {

/// The cities, which pay every second.
class Territories final : public UpgradeTrack {
public:
    Territories(const Context& context, const PurchaseUses& uses);

    void seedCities();
    /// The benefits that a restart goes back to.
    void seedRestartBenefits();
    void reset();
    void territoriesPlayerperfs() { reprice(perk::cityPrices); }
    /// The income, what every city will add to it, and what they will add after a restart.
    void doubleIncome();

private:
    void credit(int row, int level, const Amount& benefit) override;
};

} // namespace game
