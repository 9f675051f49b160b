#pragma once

#include "game/upgrades/upgrade_track.h"

namespace game {

/// The grow places, which make the weed farm faster and larger.
class Operations final : public UpgradeTrack {
public:
    Operations(const Context& context, const PurchaseUses& uses);

    void reset();
    void operationsPlayerperfs() { reprice(perk::growPlacePrices); }

private:
    void credit(int row, int level, const Amount& benefit) override;
};

} // namespace game
