/*
 * Checks, for eight dialogs with two buttons, that what a caption says is what happens when the
 * player taps it. Each table entry knows how to open its dialog from a new game and holds a test
 * for either outcome. The dialog is opened once per choice; tapCaption then looks the words up in
 * the node tree and taps the screen at that place, and the choice's own test judges the game
 * afterwards. No handler is named for the tap itself, so a caption sitting on the other button's
 * place makes the test fail.
 */
#include "engine/label.h"
#include "game/game_test.h"

#include <functional>

namespace {

/// The labels that say exactly this, on the button that a press where they are would reach.
void findCaptions(engine::Node& node, const std::string& caption, std::vector<const engine::Label*>& found) {
    // Returning here leaves out the children too, so a caption inside a hidden popup does not
    // count.
    if (!node.visible()) return;
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    if (label && label->text() == caption) {
        // The press reaches the label if the node hit is the label itself or one of its ancestors,
        // usually its button. A caption covered by another popup hits something else and is left
        // out, and so is one where nothing is hit.
        const engine::Node* under = node.stage().root().hit(node.toCanvas().origin);
        for (const engine::Node* up = &node; up && under; up = up->parent()) {
            if (up == under) found.push_back(label);
        }
    }
    for (const auto& child : node.children()) findCaptions(*child, caption, found);
}

/// Taps the screen where the caption is written, as a player who reads it would.
void tapCaption(PlayedGame& game, const std::string& caption) {
    std::vector<const engine::Label*> found;
    findCaptions(game.app().stage().root(), caption, found);
    // Two matches would leave it open which button is meant. A failed ASSERT leaves only this
    // helper, so the test still goes on to evaluate the choice.
    ASSERT_EQ(found.size(), 1U) << caption;
    const engine::Vec2 screen = game.app().stage().screenSize();
    const float pixelsPerUnit = screen.y / engine::Stage::canvasHeight;
    const engine::Vec2 point = found.front()->toCanvas().origin;
    // Canvas points count from the middle of the screen with y upwards, taps from a corner with y
    // downwards, hence the minus. On a screen of 1000 by 2000 at 2 pixels per unit, the point
    // (100, 50) is tapped at (700, 900).
    game.tap({screen.x / 2 + point.x * pixelsPerUnit, screen.y / 2 - point.y * pixelsPerUnit});
}

// The test must not hold already while the dialog is open, or it would prove nothing. That is why
// "Keep playing" also asks that the quit dialog is gone: the game is running before the tap as
// well.
struct Choice {
    const char* caption;
    std::function<bool(PlayedGame&)> done; ///< Whether what the caption says has happened.
};

struct TwoChoices {
    const char* dialog;
    std::function<void(PlayedGame&)> open;
    Choice first;
    Choice second;
};

// A button's caption and its handler are written apart, so a pair can be swapped without either looking wrong.
TEST(TwoChoices, EachButtonDoesWhatItsCaptionSays) {
    // The lambdas below hold this by reference, so it has to outlive the table.
    const std::string target = zeros(12);
    const TwoChoices dialogs[] = {
        {"the quit dialog",
         [](PlayedGame& game) {
             game.start();
             game.back();
         },
         {"Quit", [](PlayedGame& game) { return !game.running(); }},
         {"Keep playing", [](PlayedGame& game) { return game.running() && !game.shown("QuitApplication"); }}},
        {"the prestige popup",
         [&target](PlayedGame& game) {
             game.start({{"gamescore", target}});
             game.press("promtAtBongPopup");
         },
         {"Cheat Death", [](PlayedGame& game) { return game.shown("resetgameCheatdeathpopUp"); }},
         {"Restart", [](PlayedGame& game) { return game.shown("restartGameYesNoPopUp"); }}},
        {"the restart question",
         [&target](PlayedGame& game) {
             game.start({{"gamescore", target}});
             game.pressAll({"promtAtBongPopup", "restart35Click"});
         },
         {"Yes, restart", [](PlayedGame& game) { return game.number("prestigelevel") == 2; }},
         {"Keep playing",
          [](PlayedGame& game) { return game.number("prestigelevel") == 1 && !game.shown("restartGameYesNoPopUp"); }}},
        {"the perk question",
         [](PlayedGame& game) {
             game.start({{"firstRestart", 1}, {"totalbongs", 350}});
             game.wait(0.3);
             game.pressAll({"PersitageClick", "FriendsWithTheBoss"});
         },
         {"No", [](PlayedGame& game) { return game.number("bongBarValue0") == 0 && !game.shown("bongmenupopup"); }},
         {"Yes, buy", [](PlayedGame& game) { return game.number("bongBarValue0") == 1; }}},
        {"the skip question",
         [](PlayedGame& game) {
             game.start({{"gamelevel", 2},
                         {"rewardfirsttime", 1},
                         {"noFbiOnpurchase", 1},
                         {"missionrewardtext3", "1500"},
                         {"gamescore", "1500"}});
             game.pressAll({"missionsClick", "mission3SkipPopupClick"});
         },
         {"No",
          [](PlayedGame& game) { return game.string("gamescore") == "1500" && !game.shown("mission3SkipPopup"); }},
         {"Yes, pay", [](PlayedGame& game) { return game.number("completedmission1task3") == 1; }}},
        {"the short of money popup",
         [](PlayedGame& game) {
             game.start();
             game.pressAll({"TeritoryClick", "MoscowRussiaClick"});
         },
         {"Later", [](PlayedGame& game) { return !game.shown("storePopUp") && !game.shown("store"); }},
         {"To the store", [](PlayedGame& game) { return game.shown("store"); }}},
        {"the farm",
         [](PlayedGame& game) {
             // Both buttons leave a trace in this amount: "Upgrade" must keep the 50 uncollected
             // and "Collect" must bring it to 0.
             game.start({{"earnedvalue", "50"}});
             game.press("FarmClick");
         },
         {"Upgrade", [](PlayedGame& game) { return game.shown("Operations") && game.string("earnedvalue") == "50"; }},
         {"Collect", [](PlayedGame& game) { return game.string("earnedvalue") == "0"; }}},
        {"the share sheet",
         [](PlayedGame& game) {
             game.start();
             game.pressAll({"RankingClick", "share"});
         },
         {"Close", [](PlayedGame& game) { return game.phone().clipboard.empty() && !game.shown("shareSheet"); }},
         {"Copy text", [](PlayedGame& game) { return !game.phone().clipboard.empty(); }}},
    };
    for (const TwoChoices& each : dialogs) {
        for (const Choice& choice : {each.first, each.second}) {
            SCOPED_TRACE(std::string(each.dialog) + ", " + choice.caption);
            // A new game for each choice, because the first tap has already closed the dialog or
            // changed the save.
            PlayedGame game;
            each.open(game);
            tapCaption(game, choice.caption);
            EXPECT_TRUE(choice.done(game));
        }
    }
}

} // namespace
