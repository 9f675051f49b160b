/*
 * Builds the raid window and the popups that end it. The window holds three steps, the pick, the
 * drawn card and the wildcard shop, with a warning laid over them; the pick is the only step not
 * hidden at the start. Nothing here decides the outcome or moves between steps: buttons carry
 * handler names, and labels and card sprites carry node names by which they can be changed. The
 * window is built back to front, with the night picture first.
 */
#include "game/raids/delayed_button.h"
#include "game/raids/raids.h"
#include "game/store/offer_table.h"
#include "scene/screens/screens.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/dialog.h"

#include <fmt/core.h>

namespace scene {
namespace {

using game::Raids;

constexpr Vec2 cardSize{216, 306};
constexpr Vec2 choiceSize{620, theme::touch};

/// It lies exactly over the main screen's background.
void addNight(Node& window) {
    // The background must be in the directory before the raid is built, as the reference is taken
    // once and kept.
    const Node& background = window.stage().directory().get("bg");
    Node& night = picture(window, "raid/night", 0);
    everyFrame(night, [&night, &background] {
        // The two nodes have different parents, so the background's origin is taken to canvas
        // space and back into the space of the night's parent. Doing it each frame keeps them
        // aligned if either one moves.
        night.setSize(background.size()).at(night.parent()->toCanvas().revert(background.toCanvas().origin));
    });
}

Node& addStep(Node& window, const char* name, const char* heading) {
    Node& step = popIn(window.add().named(name));

    for (const float side : {-1.F, 1.F}) {
        Sprite& light = picture(step, "scenery/glow", 360);
        light.setTint(side < 0 ? theme::red.bottom : theme::blue.bottom);
        throb(light.at({side * 290, 384}), 1.25F);
        picture(step, "raid/siren", 116).at({side * 290, 384});
    }
    text(step, "FBI RAID", theme::figure.coloured(theme::white), 440).at({0, 380});
    text(step, heading, theme::action.coloured(theme::gold), 700).at({0, 290});
    return step;
}

void addPick(Node& window) {
    Node& step = addStep(window, "fbiScene1", "Pick a card to learn your fate");
    // Three cards above two. Centres 234 apart leave 18 between cards 216 wide, the rows 324 apart
    // leave 18 between cards 306 high, and the lower pair is shifted by half a step, 117.
    constexpr std::array<Vec2, Raids::cardCount> places{{{-234, 86}, {0, 86}, {234, 86}, {-117, -238}, {117, -238}}};
    for (int card = 0; card < Raids::cardCount; ++card) {
        // Handlers count from 1 and faces from 0, so the first card has fbicard1click and face 0.
        step.add<Button>(fmt::format("fbicard{}click", card + 1), cardSize)
            .at(places[card])
            .add<Sprite>(Raids::faceDown, cardSize)
            .named("fbicards", card);
    }
}

void addDrawnCard(Node& window) {
    Node& step = addStep(window, "fbiScene2", "You drew").hide();
    rays(step, 720).at({0, 44});
    // Takes the number after the picks' last, so it shares their name without clashing with them.
    step.add<Sprite>(Raids::faceDown, cardSize * 1.34F).at({0, 44}).named("fbicards", Raids::cardCount);

    Node& wildcards = button(step, "fbicardwildCardclick", {}, theme::purple, {164, 220}).at({262, 44});
    picture(wildcards, "icons/wildcard", 100).at({0, 48});
    text(wildcards, {}, theme::action, 140).at({0, -26}).named("wildcardLabel");
    text(wildcards, "Get more", theme::caption, 140).at({0, -68});

    const auto addChoice = [&step](const char* name, const char* handler, const char* label, const BoxStyle& style,
                                   float y) {
        Node& choice = button(step, handler, {}, style, choiceSize).at({0, y}).named(name);
        text(choice, {}, theme::action, choiceSize.x - 40).at({0, 4}).named(label);
    };
    addChoice("fbiGreenBtn", "fbicardGreenBtnclick", "greenLabel", theme::green, -250);
    addChoice("fbiRedBtn", "fbicardRedBtnclick", "redLabel", theme::red, -370);
}

void addWildcardShop(Node& window) {
    Dialog shop(window.add().named("fbiScene3").hide(), "Wildcards", theme::purple);
    shop.text("Wildcards pay a penalty in place of your cash. A pack comes at once, and stops the pop-up ads too.", 2,
              theme::note);
    for (const int count : game::wildcardPacks) {
        Node& row = shop.row(140).add<Box>(theme::inset).fill();
        picture(row, "icons/wildcard", 112).at({-250, 0});
        text(row, fmt::format("{} Wildcards", count), theme::headline, 270).at({-40, 0});
        // The pack's size is part of the handler's name: 10 would give fbicard10pcsclick. A new
        // size in wildcardPacks needs a handler to match.
        button(row, fmt::format("fbicard{}pcsclick", count), "Take it", theme::yellow, {188, theme::touch})
            .at({214, 0});
    }
    // Shows the count from the drawn card's step, so that a single label is enough to fill.
    mirror(shop.figure("icons/wildcard"), "wildcardLabel");
    shop.choices({{"fbicardgobackclick", "Back", theme::blue}});
}

void addWarning(Node& window) {
    Dialog notice(popup(window, "FBIwaitPopUp"), "FBI! Open Up!", theme::red);
    notice.picture("raid/agent", 300);
    notice.text("The feds have noticed your fortune. One card decides: a penalty, a bonus, or freedom.", 3);
    Node& delayed = notice.row(theme::touch);
    Node& working = button(delayed, "FBIwaitPopUpClick", "Face them", theme::blue, Dialog::wideButton);
    Node& waiting = buttonFace(delayed, {}, theme::greyed, Dialog::wideButton);
    // The label starts at the full wait, so the number is right before the countdown first changes
    // it.
    const std::string wait = std::to_string(game::spinbonusBtnActDeActFBI::waitSeconds);
    Label& seconds = text(waiting, wait, theme::action, 300).between("Hands up... ");
    seconds.at({0, 4});
    delayed.attach<game::spinbonusBtnActDeActFBI>(working.named("FBIwaitPopUp.active"),
                                                  waiting.named("FBIwaitPopUp.deactive"), seconds);
    seconds.named("FBIwaitPopUp.timerlabel");
}

} // namespace

void addRaid(Node& layer) {
    Node& window = popup(layer, "fbi", theme::flat(theme::navy, 0));
    addNight(window);
    addPick(window);
    addDrawnCard(window);
    addWildcardShop(window);
    addWarning(window);

    addNotice(layer, {.name = "fbiRed",
                      .title = "Penalty Paid",
                      .picture = "raid/agent",
                      .words = "That hurt. The feds leave with their cut, and you are back in business.",
                      .choice = {"RedOkayClick", "OK"},
                      .ribbon = theme::red});
    addNotice(layer, {.name = "fbiGreen",
                      .title = "Off the Hook",
                      .picture = "icons/wildcard",
                      .words = "Your wildcards did the talking. The feds leave empty-handed.",
                      .choice = {"greenOkayClick", "OK"}});
    Dialog bonus(popup(layer, "fbiclaimReward"), "Lucky Break!", theme::yellow);
    bonus.picture("icons/cash_4");
    bonus.text({}, 2, theme::headline).named("fbiclaimRewardlabel");
    bonus.choices({{"greenOkayClaimClick", "Claim"}});
}

} // namespace scene
