/*
 * Builds all that belongs to missions: a board of three pages, one question per task slot for
 * skipping it, two notices and the toast for a finished task. The pages for tasks, waiting and
 * reward lie in the same popup and start hidden, to be shown by name. Some parts look after
 * themselves by asking the saved values again and again, such as the wait page and the skip
 * questions. The rest are empty labels, bars and pictures with numbered names. Those numbers start
 * at 0, whereas missions and the slots in handler names start at 1.
 */
#include "game/missions/mission_board.h"

#include "game/core/double_run.h"
#include "scene/screens/screens.h"
#include "scene/widgets/bar.h"
#include "scene/widgets/dialog.h"
#include "scene/widgets/shower.h"
#include "scene/widgets/toast.h"

#include <fmt/core.h>

namespace scene {
namespace {

// Taken from the rules, so that the bars here are full at the same value the rules count up to.
constexpr float fullBar = game::MissionBoard::fullBar;

Dialog addPage(Node& board, const char* name, std::string_view title, const BoxStyle& ribbon = theme::green) {
    return {board.add().named(name).hide(), title, ribbon};
}

void addTaskRow(Node& row, int index) {
    row.add<Box>(theme::inset).fill();
    // The star and the check share one spot under separate names, so that one can take the other's
    // place.
    picture(row, "icons/star", 60).at(anchor::left, {40, 0}).named("missionStars", index);
    picture(row, "icons/check", 60).at(anchor::left, {40, 0}).named("missionCorrect", index);
    text(row, {}, theme::gain.coloured(theme::ink).aligned(TextStyle::Align::Left), 0, 3)
        .at({0, 16})
        .fillWidth(76, 186)
        .named("missionLabel", index);
    auto& bar = row.add<Bar>(Vec2{0, 24}, fullBar);
    bar.at({0, -50}).fillWidth(76, 186);
    bar.level().named("missionIndicator", index);

    // The skip button covers this for as long as the task is open.
    Node& end = row.add().at(anchor::right, {-86, 0});
    text(end, "Done!", theme::headline, 140);
    // The row at index 0 asks for "mission1SkipPopupClick", which matches the popup
    // "mission1SkipPopup" that addSkipQuestion makes for slot 1.
    Node& skip =
        button(end, fmt::format("mission{}SkipPopupClick", index + 1), {}, theme::blue, {152, theme::touch + 8});
    text(skip.named("missionSkipBtn", index), {}, theme::caption, 134, 2).at({0, 4}).named("missionPriceLabel", index);
}

void addOverall(Node& row) {
    constexpr float boxSize = 160;
    constexpr Vec2 boxPlace{258, 20};

    // The row has two states under separate names. The ready button is as large as the row and
    // starts hidden, and it is meant to replace the locked one.
    Node& locked = row.add().named("missionBoxLocked");
    text(locked, "Finish all three to open the box", theme::note, 500).at({-64, 26});
    auto& bar = locked.add<Bar>(Vec2{510, 48}, fullBar, theme::yellow);
    bar.at({-64, -22});
    // The overall bar takes the number after those of the task bars, which run from 0 to
    // tasksPerMission - 1.
    bar.level().named("missionIndicator", game::tasksPerMission);
    picture(locked, "missions/box_0", boxSize).at(boxPlace);

    Node& ready = button(row, "commonMissionsComplete", {}, theme::yellow, row.size()).named("missionBoxReady").hide();
    text(ready, "All done! Open the box", theme::action, 470).at({-64, 4});
    throb(picture(ready, "missions/box_0", boxSize).at(boxPlace + Vec2{-20, 8}), 1.08F);
}

void addMissionPage(Node& board) {
    Dialog page = addPage(board, "missionsmission", {});
    page.title().named("missionmissionLabel");
    page.closeButton("missionsClose");
    for (int index = 0; index < game::tasksPerMission; ++index) addTaskRow(page.row(148), index);

    addOverall(page.row(116));
}

void addWaitPage(Node& board, const engine::Prefs& prefs) {
    Dialog page = addPage(board, "missionWaitObject", "Missions");
    page.closeButton("missionsClose");
    picture(page.picture("icons/clock"), "icons/clock_hand", 220).named("clockmovementmission");

    // The wait is over at 0. The same test picks the sentence, the time plate and the button, and
    // the button takes its opposite, so plate and button never show together in their shared row.
    const auto coolingDown = [&prefs] { return prefs.get(game::keys::missionNexttimerbuffer) > 0; };
    sayEither(page.text({}, 1), coolingDown, "Take a breather. Your next mission is ready in",
              "Your next mission is ready!");
    Node& time = page.row(theme::touch);
    Node& plate = showWhile(time.add<Box>(theme::rounded(theme::inset), Dialog::wideButton), coolingDown);
    text(plate, {}, theme::headline, 400).named("cdt2.storeVideoLabel");
    showWhile(button(time, "missionsClick", "Show me", theme::green, Dialog::wideButton), std::not_fn(coolingDown));
}

void addPrize(Node& parent, std::string_view icon, const std::string& words, float x) {
    Node& prize = parent.add<Box>(theme::row, Vec2{300, 124}).at({x, 0});
    picture(prize, icon, 96).at({-92, 2});
    text(prize, words, theme::gain, 180, 3).at({50, 2});
}

// Missions count from 1. The pile's number relies on whole division after the multiplication: with
// 20 missions, 1 to 5 give picture 1, mission 6 gives 1 + 20 / 20 = 2 and mission 20 gives 1 + 76
// / 20 = 4.
void addRewardPicture(Node& shelf, int mission) {
    const game::MissionReward reward = game::rewardOf(mission);
    Node& prizes = popIn(shelf.add().named("missionsRewards", mission - 1).hide(), 0.65F);
    // The pile grows with the missions, from the first of four pictures to the last.
    const std::string pile = fmt::format("icons/cash_{}", 1 + 4 * (mission - 1) / game::missionCount);
    // A prize alone stands in the middle. With a double run the two stand at -156 and 156, and
    // being 300 wide they leave 12 between them.
    addPrize(prizes, pile, fmt::format("+{}%\nof your cash", reward.percent), reward.doubleRun ? -156 : 0);
    if (!reward.doubleRun) return;
    addPrize(prizes, "icons/auto_clicker", fmt::format("2x auto clicker for {} s", game::DoubleRun::seconds), 156);
}

// It has no close button, since the missions icon could not bring it back.
void addRewardPage(Node& board) {
    Dialog page = addPage(board, "missionsReward", "Well Done!", theme::yellow);
    page.text({}, 1, theme::headline).named("missionrewardLabel");
    Node& vault = page.row(480).add<Box>(theme::framed(theme::forest, theme::pine)).fill();
    rays(vault, 400, theme::gold).at({0, 36});

    constexpr Vec2 boxSize{330, 330};
    // The closed box and the opening one have the same place, and the second starts hidden, so
    // swapping them looks like one box.
    Node& closed = vault.add().at({0, 72}).named("missionRewardObject");
    throb(picture(closed, "missions/box_0", boxSize.x), 1.05F);
    Node& teaser = text(closed, "What's in the box?", theme::action, 500).at({0, -236});
    Node& opening = vault.add().at({0, 72}).named("missionPlayRewardObject").hide();
    shower(opening);
    opening.add<engine::SpriteAnimation>(engine::SpriteAnimation::Reel{"missions/box_", 6, 150ms, false}, boxSize)
        .named("missionPlayReward");
    // Every mission's prizes are made in advance, hidden, in the same place, so that showing one
    // by its number is enough.
    Node& shelf = vault.add().at({0, -164});
    for (int mission = 1; mission <= game::missionCount; ++mission) addRewardPicture(shelf, mission);
    // The teaser lies at 72 - 236 = -164, the very height of the shelf, so it has to go as soon as
    // any prizes are shown.
    showWhile(teaser, [&shelf] { return std::ranges::none_of(shelf.children(), &Node::active); });

    // A late toast can bring the open button back while the claim button shows, so neither may cover the other.
    Node& choices = page.row(theme::touch);
    Node& open =
        button(choices, "missionOpenBtnClick", "Open", theme::yellow, Dialog::halfButton).named("missionOpenBtn");
    Node& claim =
        button(choices, "missionsclaimReward", "Claim", theme::green, Dialog::halfButton).named("missionClaimBtn");
    // A button alone is centred. With both active each moves aside by half a button and half a
    // gap: for a width of 300 and a gap of 20 that is 160, which leaves 20 between them.
    everyFrame(choices, [&open, &claim] {
        const float apart = open.active() && claim.active() ? (Dialog::halfButton.x + theme::gap) / 2 : 0;
        open.at({-apart, 0});
        claim.at({apart, 0});
    });
}

// The popup's name is also the stem of its handlers, so slot 2 answers with
// "mission2SkipPopupNoClick" or "mission2SkipPopupYesClick".
void addSkipQuestion(Node& layer, int slot, const engine::Prefs& prefs) {
    const std::string name = fmt::format("mission{}SkipPopup", slot);
    Dialog dialog(popup(layer, name), "Skip This Task?", theme::blue);
    // The row's own task may be done by now, and then Yes pays for a later mission's.
    Label& mission = dialog.text({}, 1, theme::headline);
    Label& words = dialog.text({}, 2);
    const game::MissionRecord record(prefs);
    // The record is copied into the callback, since the local one ends with this function. The
    // open task is looked up anew on every frame, and a null means that none is left for this
    // slot.
    everyFrame(words.named(fmt::format("mission{}SkipTask", slot)), [record, slot, &mission, &words] {
        const game::Task* task = record.firstOpenTask(slot);
        mission.setText(task ? fmt::format("From Mission {}", task->mission) : "Already done!");
        words.setText(task ? task->text : "There is no task left to skip here, so nothing will be charged.");
    });
    dialog.figure("effects/coin").named(fmt::format("mission{}SkipLabel", slot));
    dialog.choices({{name + "NoClick", "No", theme::blue}, {name + "YesClick", "Yes, pay"}});
}

} // namespace

void addMissionBoard(Node& layer, const engine::Prefs& prefs) {
    Node& board = popup(layer, "missionsPopup");
    addMissionPage(board);
    addWaitPage(board, prefs);
    addRewardPage(board);
    // The questions are added to the layer after the board, so they open on top of it.
    for (int slot = 1; slot <= game::tasksPerMission; ++slot) addSkipQuestion(layer, slot, prefs);

    addNotice(layer, {.name = "missionsCompletePopUp",
                      .title = "All Done!",
                      .picture = "icons/trophy",
                      .words = "You have finished every mission there is. You are the one and only Leaf Mogul!",
                      .choice = {"missionsCompletePopUpClose", "Bow"},
                      .ribbon = theme::yellow});
    addNotice(
        layer,
        {.name = "missioniconPopup",
         .title = "Missions!",
         .picture = "icons/missions",
         .words = "Click Missions, on the right of the screen, to see your three tasks. Finish them for a reward box.",
         .choice = {"missioniconPopupClick", "Got it"}});
}

// The scene gives this the notices layer rather than the board's, so a toast does not depend on
// the board being open.
void addTaskToast(Node& layer) {
    const Toast toast(layer, "icons/check", "Task complete!");
    toast.node.named("missionPopup");
    toast.words.named("missionPopupLabel");
}

} // namespace scene
