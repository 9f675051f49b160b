/*
 * Builds the store's list of offers, with a row for the magic ball among them and a note under the
 * list. Offers come from the rules' table and their wording from storeOfferLooks at the same
 * index, while each offer's place decides its row. Row numbers also name the highlights, so they
 * stay as the rules have them even where the list closes a gap.
 */
#include "game/core/countdowns.h"
#include "game/core/keys.h"
#include "game/store/store_window.h"
#include "scene/screens/offer_looks.h"
#include "scene/screens/screens.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/list_row.h"
#include "scene/widgets/sheet.h"

namespace scene {
namespace {

using game::StoreWindow;

/// No offer has this row number, so the list closes up over it.
constexpr int emptyRow = 9;

// Rows after the empty one move up by one: 8 stays at slot 8 and 10 goes to slot 9. The empty row
// itself must not be passed, as it would land on slot 8.
Node& slotOf(Node& content, int row) {
    return ListRow::slot(content, row < emptyRow ? row : row - 1);
}

void addOfferRow(Node& content, const game::Offer& offer, const OfferLook& look) {
    ListRow row(slotOf(content, offer.place));
    row.picture(look.picture);
    row.line(look.name, theme::strong, 33);
    // A label means that the text is set by the rules, so the line begins empty and gets the
    // stronger style.
    Label& words = row.line(look.words, look.label ? theme::strong.coloured(theme::pine) : theme::note, -18, 2);
    if (look.label) words.named(look.label);
    button(row.end(), offer.handler, "Take it", theme::yellow, ListRow::buttonSize);
    row.highlight().named("storeTransperntBox", offer.place);
}

void addWatchAdRow(Node& content, const engine::Prefs& prefs) {
    ListRow row(slotOf(content, StoreWindow::watchAdRow));
    row.picture("ball/ball_0");
    row.line("Magic Ball", theme::strong, 33);
    button(row.end(), "MagicBallClick", "Watch", theme::purple, ListRow::buttonSize).named("storeWatchAdActive");
    // The grey look is a button with the same handler, not a bare face, so it still takes presses
    // during a pause.
    button(row.end(), "MagicBallClick", "Watch", theme::greyed, ListRow::buttonSize)
        .named("storeWatchAdActiveDeactive")
        .hide();
    showWhile(row.line("Watch a video and get a reward", theme::note, -18, 2),
              [&prefs] { return !game::magicBallRests(prefs); });

    // The rules show both labels during either pause, so each sits in a holder that shows only during its own.
    const auto addCountdown = [&](const char* name, engine::IntKey pause) {
        Label& label = row.line({}, theme::gain.coloured(theme::blood), -18, 2);
        // The condition goes on the label's parent, so a holder that is hidden keeps its label out
        // of sight whatever the rules do to the label itself.
        showWhile(*label.named(name).parent(), [&prefs, pause] { return prefs.get(pause) != 0; });
    };
    addCountdown("cdt1.storeVideoLabel", game::keys::magicballshowadbuffer);
    addCountdown("cdt3.storeVideoLabel", game::keys::magicballshow);
    row.highlight().named("storeTransperntBox", StoreWindow::watchAdRow);
}

} // namespace

void addStorePage(const Sheet& window, const engine::Prefs& prefs) {
    constexpr float noteHeight = 44;
    Node& page = window.well().add().fill().named("storeScroll");
    text(page, "Every offer comes at once, and stops the pop-up ads too", theme::hint, 660)
        .at(anchor::bottom, {0, noteHeight / 2 + 2});
    engine::ScrollList& list = Sheet::addList(page);
    Sheet::leaveRoomUnder(list, noteHeight);

    Node& content = list.content().named("storeScrollView");
    for (std::size_t each = 0; each < game::storeOffers.size(); ++each) {
        addOfferRow(content, game::storeOffers[each], storeOfferLooks[each]);
    }
    addWatchAdRow(content, prefs);
    // Keeps the highlight numbers unbroken, so that a search by row number finds a node at 9 too.
    content.add().named("storeTransperntBox", emptyRow).hide();
}

} // namespace scene
