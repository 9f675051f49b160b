#pragma once

#include "game/core/bonuses.h"
#include "game/core/effects.h"
#include "game/core/income.h"
#include "game/core/wallet.h"
#include "game/missions/tasks.h"
#include "game/upgrades/row_reveal.h"
#include "game/upgrades/upgrade.h"

#include <span>

namespace game {

/// What any purchase in the three upgrade panels calls on.
struct PurchaseUses {
    Wallet& wallet;
    Income& income;
    Effects& effects;
    Tasks& tasks;

    /// Returns whether the player could pay.
    bool pay(const Amount& price) const;
};

/// 29 rows that can each be bought again and again: all that cities and grow places have in common.
class UpgradeTrack : public Feature {
public:
    /// Writes a new game's rows.
    void seed();
    /// The undiscounted prices that the perks start from.
    void seedBasePrices();
    void draw();

protected:
    struct Plan {
        std::span<const Upgrade> rows;
        const engine::AmountKeys& price;
        const engine::AmountKeys& basePrice;
        const engine::AmountKeys& benefit; ///< What the row's next purchase adds.
        const engine::AmountKeys& level;
        std::string scenePrefix; ///< Of the names of the scene's row arrays.
        RowReveal::Plan reveal;
    };

    UpgradeTrack(const Context& context, const PurchaseUses& uses, Plan plan);
    ~UpgradeTrack() = default;

    /// The row has just been bought.
    virtual void credit(int row, int level, const Amount& benefit) = 0;

    /// Every row back to level 0 and its first benefit. The prices are left to `reprice`.
    void resetRows();
    /// Every price from its base price, the perk's discount and the row's level.
    void reprice(perk::Index discount);

    const PurchaseUses& uses() const { return uses_; }

private:
    void buy(int row);
    void drawRow(int row);

    PurchaseUses uses_;
    Plan plan_;
    RowReveal reveal_;
    Labels priceLabels_ = scene_.array<Label>(plan_.scenePrefix + "Price", upgradeRows);
    Labels benefitLabels_ = scene_.array<Label>(plan_.scenePrefix + "Benifit", upgradeRows);
    Labels levelLabels_ = scene_.array<Label>(plan_.scenePrefix + "Level", upgradeRows);
    Nodes highlights_ = scene_.array(plan_.scenePrefix + "TransperntBox", upgradeRows);
};

} // namespace game
