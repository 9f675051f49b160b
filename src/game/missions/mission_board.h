#pragma once

#include "game/core/feature.h"
#include "game/missions/mission_progress.h"
#include "game/missions/skip_prices.h"

namespace game {

/// The panel on which the player follows the current mission, waits for the next or opens a reward.
class MissionBoard : public Feature {
public:
    enum Page { missionPage, rewardPage, waitPage };

    /// The scale at which its bars are full.
    static constexpr int fullBar = 135;

    MissionBoard(const Context& context, MissionProgress& progress, SkipPrices& prices);

    void open(Page page);
    /// Hides the panel with all its pages.
    void closeAll();
    /// Draws the current mission, and counts the tasks that it shows done for the first time.
    void commonMissions();
    /// The words of the current mission alone. The closed board holds them too, so that they are ready to be shown.
    void writeMission();
    void restartCount();
    /// Once a second. The wait page's clock goes round once a minute.
    void turnClockHand();

private:
    void missionsClick();
    void drawTask(const Task& task);

    MissionProgress& progress_;
    SkipPrices& prices_;
    int clockSeconds_ = 0;

    struct View {
        const Directory& scene;
        Node& missionsPopup = scene.get("missionsPopup");
        Nodes pages = scene.all({"missionsmission", "missionsReward", "missionWaitObject"});
        Node& missionsCompletePopUp = scene.get("missionsCompletePopUp");
        Label& missionmissionLabel = scene.get<Label>("missionmissionLabel");
        Labels missionLabel = scene.array<Label>("missionLabel", tasksPerMission);
        Nodes missionStars = scene.array("missionStars", tasksPerMission);
        Nodes missionCorrect = scene.array("missionCorrect", tasksPerMission);
        Nodes missionSkipBtn = scene.array("missionSkipBtn", tasksPerMission);
        Nodes missionIndicator = scene.array("missionIndicator", tasksPerMission + 1); ///< The last is the overall bar.
        Node& missionBoxReady = scene.get("missionBoxReady");
        Node& missionBoxLocked = scene.get("missionBoxLocked");
        Node& clockmovementmission = scene.get("clockmovementmission");
    } view_{scene_};
};

} // namespace game
