#pragma once

#include "game/core/bonuses.h"
#include "game/core/feature.h"

namespace game {

/// What a second, a tap and the farm bring in, and the labels that say so.
class Income : public Feature {
public:
    explicit Income(const Context& context) : Feature(context) {}

    /// With the perk and the boost.
    Amount perSecond() const;
    /// With the perk. The boost is for real taps only.
    Amount perTap() const;

    /// Stores it doubled during a double run, whose end halves it again.
    void setMoneyPerTap(const Amount& amount);

    /// Money per second.
    void commonlabelterritoryvalues();
    /// Money per tap.
    void commonlabelterrotriesvalues();
    /// The farm's store and speed.
    void commonlabeloperationvalues();
    void refreshLabels();

private:
    std::string shortText(engine::AmountKey key) const;
    std::string bonusText(perk::Index which, engine::IntKey boost) const;

    struct View {
        const Directory& scene;
        Label& territoryLabel = scene.get<Label>("territoryLabel");
        Label& weedPerClickLabel = scene.get<Label>("weedPerClickLabel");
        Label& farmTotalCapacity = scene.get<Label>("farmTotalCapacity");
        Label& farmTotalHours = scene.get<Label>("farmTotalHours");
    } view_{scene_};
};

} // namespace game
