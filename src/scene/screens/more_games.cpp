/*
 * Adds two panels, a list of other games drawn from the otherGames table and a short notice about
 * the feedback form. Neither function keeps state; presses go out under the handler names given to
 * the buttons.
 */
#include "scene/other_games.h"
#include "scene/screens/screens.h"
#include "scene/widgets/list_row.h"
#include "scene/widgets/sheet.h"

namespace scene {

void addMoreGames(Node& layer) {
    const Sheet sheet(layer, {"moreGamesPopup", "More Games", "moreGamesPopupClose", 0, 120});
    picture(sheet.strip(), "icons/games", 116).at({-280, 0});
    // The count is typed into the text, so it must be changed by hand with the length of
    // otherGames.
    text(sheet.strip(), "Seven more from the makers of Leaf Mogul", theme::action, 520, 2).at({60, 0});
    Node& content = Sheet::addList(sheet.well()).content();
    for (int index = 0; const OtherGame& other : otherGames) {
        ListRow row(ListRow::slot(content, index++));
        row.picture(other.picture());
        row.line(other.name, theme::strong, 33);
        row.line(other.slogan, theme::note, -18, 2);
        // The key completes the handler's name, so a new key needs a handler to match.
        button(row.end(), std::string("moreGames") + other.key, "Visit", theme::blue, ListRow::buttonSize);
    }
}

// Links open in the player's browser, so nothing shows this panel; the panel guard still watches it.
void addWebPage(Node& layer) {
    const Sheet sheet(layer, {"inlinewebView", "Feedback", "feedbackClose", 0, 0});
    picture(sheet.well(), "icons/feedback", 240).at({0, 80});
    text(sheet.well(), "The feedback form opens in your browser.", theme::action, 600, 2).at({0, -110});
}

} // namespace scene
