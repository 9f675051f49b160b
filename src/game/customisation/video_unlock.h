#pragma once

#include "game/core/ads.h"
#include "game/core/countdown.h"
#include "game/core/level_table.h"

#include <optional>

namespace game {

/// Once an hour, a video unlocks the packaging of the next level on the ladder.
class VideoUnlock : public Feature {
public:
    VideoUnlock(const Context& context, Ads& ads, Countdown& wait);

    /// The first video comes an hour from now.
    void seed();
    /// Shows the button of the lowest open step, if a video is on offer.
    void refreshButtons();
    void HandleCustomizeShowResult(ShowResult result);

private:
    void CustomizeVideoClick();
    void markReachedSteps();
    std::optional<int> openStep() const;

    Ads& ads_;
    Countdown& wait_;
    engine::Log& log_;

    struct View {
        const Directory& scene;
        Nodes customizeShowAdObjects = scene.array("customizeShowAdObjects", ladderSteps);
        Node& customizePopup = scene.get("customizePopup");
        Node& customization = scene.get("customization");
        Node& noAdsPopup = scene.get("noAdsPopup");
    } view_{scene_};
};

} // namespace game
