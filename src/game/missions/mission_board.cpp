/*
 * Draws the mission panel from saved progress and switches between its mission, reward and wait
 * pages. A click picks between a closing message, the wait page and the mission page, and only the
 * last is redrawn. Drawing also writes: a task first seen done raises the saved counter behind the
 * overall bar, so restartCount has to run before the next mission is drawn.
 */
#include "game/missions/mission_board.h"

#include "game/core/keys.h"

#include <fmt/core.h>

namespace game {
namespace keys {
const IntKey missionindicator{"missionindicator"}; // Tasks of the current mission that the board has counted.
} // namespace keys

MissionBoard::MissionBoard(const Context& context, MissionProgress& progress, SkipPrices& prices)
    : Feature(context), progress_(progress), prices_(prices) {
    bind("missionsClick", &MissionBoard::missionsClick);
    bindClose("missionsClose", view_.missionsPopup);
    bindClose("missionsCompletePopUpClose", view_.missionsCompletePopUp);
}

void MissionBoard::open(Page page) {
    view_.missionsPopup.show();
    showOnly(view_.pages, page);
}

void MissionBoard::closeAll() {
    view_.missionsPopup.hide();
    hideAll(view_.pages);
}

void MissionBoard::missionsClick() {
    const bool allClaimed = !progress_.current();
    view_.missionsCompletePopUp.setActive(allClaimed);
    if (allClaimed) {
        closeAll();
    } else if (progress_.coolingDown()) {
        open(waitPage);
    } else {
        open(missionPage);
        commonMissions();
        prices_.refreshLabels();
    }
}

void MissionBoard::commonMissions() {
    const auto mission = progress_.current();
    if (!mission) return;
    writeMission();
    for (const Task& task : tasksOf(*mission)) drawTask(task);
    // Read after the loop, because drawTask may just have raised the counter. Multiplying before
    // the integer division keeps the fraction: two tasks of three give 2 * 135 / 3 = 90.
    setBar(*view_.missionIndicator.back(), long{prefs_.get(keys::missionindicator)} * fullBar / tasksPerMission);
    // The reward page can be closed unclaimed, or never come up, and this is the way back to it.
    showEither(progress_.firstFinished() == mission, view_.missionBoxReady, view_.missionBoxLocked);
}

void MissionBoard::writeMission() {
    const auto mission = progress_.current();
    if (!mission) return;
    for (const Task& task : tasksOf(*mission)) view_.missionLabel[task.number - 1]->setText(task.text);
    view_.missionmissionLabel.setText(fmt::format("Mission {}", *mission));
}

void MissionBoard::drawTask(const Task& task) {
    const int row = task.number - 1;
    const bool done = progress_.done(task);
    setBar(*view_.missionIndicator[row], done ? fullBar : 0);
    showEither(done, *view_.missionCorrect[row], *view_.missionStars[row]);
    view_.missionSkipBtn[row]->setActive(!done);
    // The test of done has to come first. countOnce leaves its mark on whatever task it is given,
    // so an open task would be marked here and never reach the bar.
    if (done && progress_.countOnce(task)) prefs_.add(keys::missionindicator, 1);
}

void MissionBoard::restartCount() {
    prefs_.set(keys::missionindicator, 0);
}

void MissionBoard::turnClockHand() {
    clockSeconds_ = (clockSeconds_ + 1) % 60;
    // Six degrees a second make 360 a minute: second 15 stands at -90, and after 59 the count
    // wraps to 0.
    view_.clockmovementmission.setRotation(-6 * static_cast<float>(clockSeconds_));
}

} // namespace game
