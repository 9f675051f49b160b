#pragma once

#include "game/core/feature.h"
#include "game/missions/mission_progress.h"
#include "game/missions/mission_reveal.h"

namespace game {

/// Features report here what happened. The catalogue says which tasks that completes, and which get a toast.
class Tasks : public Feature {
public:
    Tasks(const Context& context, MissionProgress& progress, MissionReveal& reveal)
        : Feature(context), progress_(progress), reveal_(reveal) {}

    void cityBought(int row, int level);
    void growPlaceBought(int row, int level);
    void dealerBought(int row, int level);
    void idleFor(int seconds);
    /// The money, the farm's speed or capacity, or one collection, stands at this amount.
    void amountReached(Goal::Kind kind, const Amount& amount);
    void bodyTapped();
    /// For goals that are met by merely happening.
    void happened(Goal::Kind kind);

    /// Records a task whose goal is met, if the gate lets it.
    void complete(const Task& task, Gate gate);

    /// Hides the toast in a while, and then looks for a finished mission.
    void missionPopupClose(engine::Seconds wait);
    static constexpr engine::Seconds toastTime = 3s;

private:
    /// Completes every task of the kind that its gate lets through and whose goal `isMet`.
    template <class Test> void report(Goal::Kind kind, Test isMet);
    bool records(const Task& task, Gate gate) const;
    bool toasts(const Task& task, Gate gate) const;

    MissionProgress& progress_;
    MissionReveal& reveal_;

    struct View {
        const Directory& scene;
        Node& missionPopup = scene.get("missionPopup");
        Label& missionPopupLabel = scene.get<Label>("missionPopupLabel");
    } view_{scene_};
};

} // namespace game
