#pragma once

#include "game/core/feature.h"

namespace game {

/// The stopwatch that all timed auto-clicker runs share.
class ClockBadge : public Feature {
public:
    enum class Rate { Single, Double };

    explicit ClockBadge(const Context& context) : Feature(context) {}

    void show(Rate rate);
    void hide();
    /// The hand goes round once in a run.
    void turnHand(int ticks, int length);
    /// Fades the badge and then hides it, even if another run has begun meanwhile.
    void autoclickertimefunction();

private:
    engine::Timer fade_{scheduler_};

    struct View {
        const Directory& scene;
        Node& autoclickertime = scene.get("autoclickertime");
        Node& clockmovement = scene.get("clockmovement");
        Node& Label2xTimerImage = scene.get("Label2xTimerImage");
    } view_{scene_};
};

} // namespace game
