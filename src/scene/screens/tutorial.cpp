/*
 * Builds the four tutorial popups, from the welcome to the farm. The second and third also point
 * at copies of main icons, and raise their dialog to keep clear of them. The cash amounts in the
 * texts are read from the rules, but other facts, such as level 2 bringing missions, are typed in
 * and have to be changed by hand.
 */
#include "game/upgrades/cities.h"
#include "game/upgrades/farm.h"
#include "scene/screens/main_icons.h"
#include "scene/screens/screens.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/dialog.h"

#include <fmt/core.h>

namespace scene {
namespace {

void addLesson(Dialog& dialog, const char* icon, const char* heading, std::string_view words) {
    Node& row = dialog.row(160).add<Box>(theme::inset).fill();
    // The picture is 124 wide and centred 78 from the left, so it reaches from 16 to 140. The
    // texts' left margin of 156 leaves a gap of 16 beside it.
    picture(row, icon, 124).at(anchor::left, {78, 0});
    text(row, heading, theme::strong.coloured(theme::pine).aligned(TextStyle::Align::Left), 0)
        .at({0, 52})
        .fillWidth(156, 12);
    text(row, words, theme::note.coloured(theme::ink).aligned(TextStyle::Align::Left), 0, 3)
        .at({0, -20})
        .fillWidth(156, 12);
}

/// A copy of an icon of the bottom row over the backdrop, where the real one is, with an arrow at it.
void pointAt(Node& screen, const MainIcon& icon) {
    // Corner and position come from the MainIcon itself, so a change there moves this copy as
    // well. The suffix TUT keeps its name apart from the icon's own.
    Node& copy = MainIcon::dock(screen).add().at(icon.corner, icon.position).named(std::string(icon.name) + "TUT");
    picture(copy, "scenery/glow", 220).at({0, 14});
    dressIcon(copy, icon.picture, icon.caption);
    throb(picture(copy, "icons/arrow_down", 84).at({0, 122}), 1.2F);
}

/// It stands clear of the icons that are pointed at.
Dialog raisedDialog(Node& screen, const char* title) {
    return {screen.add().at({0, 110}), title};
}

void addWelcome(Node& layer) {
    Node& screen = popup(layer, "tutorial", theme::flat(theme::pine, 0));
    rays(screen, 2800, theme::lime).at({0, 330}).setAlpha(0.6F);
    picture(screen, "scenery/logo", 500).at({0, 350});
    Dialog dialog(screen.add().at({0, -130}), "Welcome, Boss!");
    dialog.picture("scenery/mascot", 260);
    dialog.text("Every empire starts with one packet. Click it to make a sale. After a short rest, a quick burst of "
                "clicks pays x2, then x3.",
                3);
    dialog.choices({{"tutorialCloseClick", "Let's grow!"}});
}

void addSpending(Node& layer) {
    Node& screen = popup(layer, "tutorial1");
    pointAt(screen, icon::dealers);
    pointAt(screen, icon::cities);
    Dialog dialog = raisedDialog(screen, "Spend to Earn");
    // Only the first city's price is read, so the sentence holds as long as the table begins with
    // the cheapest city.
    addLesson(dialog, icon::cities.picture, "Cities pay every second",
              fmt::format("Buy cities and the cash comes in by itself while you play. Prices start at =W {}.",
                          game::cities.front().price));
    addLesson(dialog, icon::dealers.picture, "Dealers pay per click",
              "Each level of a dealer makes every click on the packet worth more.");
    dialog.choices({{"tutorial1CloseClick", "Next"}});
}

void addGrowing(Node& layer) {
    Node& screen = popup(layer, "tutorial2");
    pointAt(screen, icon::growPlaces);
    Dialog dialog = raisedDialog(screen, "Think Big");
    // The Grow panel's text for a locked farm quotes the same Farm::unlockedAt, so the two can't
    // disagree.
    addLesson(
        dialog, icon::growPlaces.picture, "Grow your own",
        fmt::format(
            "The first =W {} from clicks and cities opens your Weed Farm. Grow places add to its speed and capacity.",
            game::Farm::unlockedAt));
    addLesson(dialog, "icons/star", "Level up",
              "What you earn fills the bar at the top. Level 2 brings missions, and most later ones new looks for your "
              "packet.");
    dialog.choices({{"tutorial2CloseClick", "Let's go!"}});
}

void addFarming(Node& layer) {
    // The name is spelled tutoria3, and so is the start of its close handler, unlike tutorial1 and
    // tutorial2. Search for that spelling.
    Dialog dialog(popup(layer, "tutoria3"), "Your Weed Farm");
    picture(dialog.row(250), "scenery/farm", 500);
    addLesson(dialog, icon::farm.picture, "Collect the harvest",
              "The farm pays once an hour in play, and by the minute while you are away, until it is full. Click Farm "
              "to collect.");
    addLesson(dialog, icon::growPlaces.picture, "Make it bigger",
              "Under Grow, some places add to its speed and the others to its capacity.");
    dialog.choices({{"tutoria3CloseClick", "Got it"}});
}

} // namespace

void addTutorial(Node& layer) {
    addWelcome(layer);
    addSpending(layer);
    addGrowing(layer);
    addFarming(layer);
}

} // namespace scene
