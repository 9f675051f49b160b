/*
 * Builds the popups around a restart: the offer with its target and reward, the question that
 * confirms it, and the notices that follow. Many labels and buttons are created with names but
 * left blank or hidden, so that the rules can fill and show them later. Only the question reads
 * saved state itself, to say whether the looks are kept.
 */
#include "game/core/keys.h"
#include "game/prestige/milestones.h"
#include "scene/screens/screens.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/dialog.h"

#include <fmt/core.h>

namespace scene {
namespace {

// Two half buttons with a gap between them stand this far from the row's centre. With a width of
// 300 and a gap of 20 it is 160, so the inner edges lie 10 from the centre on either side.
constexpr float halfOffset = (Dialog::halfButton.x + theme::gap) / 2;

/// Returns the label of its figure.
Label& addFact(Node& row, float x, const char* heading, const char* icon) {
    Node& tile = row.add<Box>(theme::inset, Vec2{Dialog::halfButton.x, 0}).at({x, 0}).fillHeight();
    text(tile, heading, theme::note, 290).at({0, 40});
    picture(tile, icon, 72).at({-112, -18});
    Label& figure = text(tile, {}, theme::headline, 210);
    figure.at({38, -18});
    return figure;
}

void addPrestigePopup(Node& layer) {
    Dialog dialog(popup(layer, "presstigePopUP"), "Prestige", theme::purple);
    dialog.closeButton("presstigePopUPClose");
    dialog.picture("icons/prestige", 170);
    dialog.text({}, 1, theme::headline).named("prestigelevelLabel");
    dialog.text({}, 1, theme::gain.coloured(theme::ink)).named("currentpresstigeLabel");
    Node& facts = dialog.row(132);
    addFact(facts, -halfOffset, "Cash to reach", "icons/cash_3").named("targetpresstigeLabel");
    addFact(facts, halfOffset, "Bongs you get", "icons/bong").named("bongsYouget");
    dialog.text("Reach the target, then restart your business for bongs, which buy lasting perks. "
                "Cheat Death grants them without the restart, and stops the pop-up ads too.",
                3, theme::note);

    Node& choices = dialog.row(theme::touch);
    Node& cheat = choices.add().at({-halfOffset, 0});
    // The grey face and the working button share one spot. The dialog starts with the grey one
    // showing, so it offers nothing until the other is shown.
    buttonFace(cheat, "Cheat Death", theme::greyed, Dialog::halfButton).named("CheatBtnDeactive");
    button(cheat, "CheatDeathClick", "Cheat Death", theme::yellow, Dialog::halfButton).named("CheatBtnActive").hide();
    Node& restart = choices.add().at({halfOffset, 0});
    buttonFace(restart, "Restart", theme::greyed, Dialog::halfButton).named("restartGameDactive");
    // All these buttons lie on the same spot, and the one that is shown decides which handler a
    // press reaches. Handlers count from 1 and names from 0: number 1 gives restart1Click on the
    // node restartGameActive 0.
    for (int number = 1; number <= game::restartButtons; ++number) {
        button(restart, fmt::format("restart{}Click", number), "Restart", theme::green, Dialog::halfButton)
            .named("restartGameActive", number - 1)
            .hide();
    }
}

void addRestartQuestion(Node& layer, const engine::Prefs& prefs) {
    Dialog question(popup(layer, "restartGameYesNoPopUp"), "Restart?", theme::red);
    question.picture("icons/prestige");
    const std::string losses = "You lose your cash, level, cities, dealers, grow places and all that is in the farm.";
    // Both texts below follow this one flag, so they can't disagree: looks that are kept are
    // missing from the losses and listed among the things kept.
    const auto keepsLooks = [&prefs] { return prefs.get(game::keys::dontreset) != 0; };
    sayEither(question.text({}, 3, theme::body.coloured(theme::blood)), keepsLooks, losses,
              losses + " The looks for your packet are locked again.");
    sayEither(question.text({}, 2), keepsLooks, "You keep your bongs, perks, looks\nand claimed missions.",
              "You keep your bongs, perks\nand claimed missions.");
    question.choices({{"ResetYesClick", "Yes, restart", theme::red}, {"ResetNoClick", "Keep playing"}});
}

// Each field must be given, as one left out would be a null pointer.
struct Payout {
    const char* name;
    const char* title;
    const char* picture;
    const char* words;
    const char* label;
    const char* handler;
};

void addPayout(Node& layer, const Payout& payout) {
    Dialog dialog(popup(layer, payout.name), payout.title, theme::purple);
    dialog.celebrate(payout.picture, 250);
    dialog.text(payout.words, 2);
    dialog.figure("icons/bong", "+ ").named(payout.label);
    dialog.choices({{payout.handler, "Let's roll"}});
}

} // namespace

void addPrestige(Node& layer, const engine::Prefs& prefs) {
    addPrestigePopup(layer);
    addRestartQuestion(layer, prefs);

    addNotice(layer, {.name = "prestigeCompletePopup",
                      .title = "Living Legend",
                      .picture = "icons/trophy",
                      .words = "You have claimed all ten milestones, and every bong there is to earn.",
                      .choice = {"prestigeCompletePopupClose", "Bow"},
                      .ribbon = theme::purple});
    addPayout(layer, {.name = "resetgamepopUp",
                      .title = "A Fresh Start",
                      .picture = "icons/prestige",
                      .words = "Your business begins again. Spend your bongs under Perks, on the main screen.",
                      .label = "BongsEarnedLabel",
                      .handler = "resetgamepopUpClose"});
    addPayout(layer, {.name = "resetgameCheatdeathpopUp",
                      .title = "Death Cheated",
                      .picture = "icons/skull",
                      .words = "You keep everything, and get the bongs too. Spend them under Perks.",
                      .label = "BongsEarnedCheatDeathLabel",
                      .handler = "resetgamepopCheatUpClose"});
}

} // namespace scene
