#pragma once

#include "game/core/feature.h"
#include "game/core/keys.h"

namespace game {

/// Uncovers a panel's rows group by group, each once the group before it has reached level 3.
class RowReveal : public Feature {
public:
    struct Plan {
        const char* handler; ///< The name under which `refresh` is entered.
        const char* rows;    ///< The names of the scene's arrays, which leave out the first group.
        const char* covers;
        const char* hint;
        int groupSize;
        int testedRows;  ///< How many of the rows just before a group must have the level.
        int coveredUpTo; ///< A last row that comes alone needs no cover.
    };

    static constexpr int levelNeeded = 3;
    static constexpr Plan ofCities{
        .handler = "commonTerritories",
        .rows = "TeritoryNormalObject",
        .covers = "TeritoryQuestionObject",
        .hint = "TerritoryCustmLabel",
        .groupSize = 3,
        .testedRows = 3,
        .coveredUpTo = upgradeRows,
    };
    static constexpr Plan ofDealers{
        .handler = "commonReputation",
        .rows = "ReputationNormalObject",
        .covers = "ReputationQuestionObject",
        .hint = "ReputationCustmLabel",
        .groupSize = 3,
        .testedRows = 1,
        .coveredUpTo = upgradeRows,
    };
    static constexpr Plan ofGrowPlaces{
        .handler = "commonOperations",
        .rows = "OperationsNormalObject",
        .covers = "OperationsQuestionObject",
        .hint = "OperationsCustmLabel",
        .groupSize = 4,
        .testedRows = 4,
        .coveredUpTo = upgradeRows - 1,
    };

    /// Has all three panels hide their rows again until they are earned.
    static void switchOn(engine::Prefs& prefs);

    RowReveal(const Context& context, const Plan& plan, const engine::AmountKeys& levels);

    void refresh();

private:
    bool earned(int firstRow) const;

    Plan plan_;
    const engine::AmountKeys& levels_;
    Nodes rows_;
    Nodes covers_;
    Node& hint_;
};

} // namespace game
