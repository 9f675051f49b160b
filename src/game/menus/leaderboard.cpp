/*
 * Ranks the player by money among a fixed list of rivals, then numbers and positions every row and
 * keeps the list centred on the player's row for a second.
 */
#include "game/menus/leaderboard.h"

#include "game/core/keys.h"
#include "game/core/notation.h"

#include <fmt/core.h>

namespace game {

Leaderboard::Leaderboard(const Context& context, StoreWindow& window) : Feature(context), window_(window) {
    bind("leaderboardTabClick", &Leaderboard::leaderboardTabClick);
}

void Leaderboard::leaderboardTabClick() {
    window_.showPage(StoreWindow::leaderboardPage);
    view_.leaderBoardPlayerScore.setText(shortAmount(prefs_.get(keys::gamescore)));
    leaderBoardCalculation();
    view_.playersRow.setCentring(true);
}

void Leaderboard::leaderBoardCalculation() {
    // A tie goes to the player.
    int ahead = 0;
    while (ahead < rivalCount && prefs_.get(keys::gamescore) < decimal(rivalAmounts[ahead])) ++ahead;

    // With 3 rivals ahead, rivals 0 to 2 take ranks 1 to 3, the player takes 4 and rival 3 moves
    // to 5. rivalAmounts must run from the largest down, or the count above stops too early.
    for (int rival = 0; rival < rivalCount; ++rival) place(rival, rival < ahead ? rival + 1 : rival + 2);
    place(rivalCount, ahead + 1);
    ListCentringfunction();
}

void Leaderboard::place(int row, int rank) {
    // Rank 1 sits at 0 and rank 3 at 140 * -2 = -280.
    view_.LeaderBoardObjects[row]->at({0, rowSpacing * static_cast<float>(1 - rank)});
    view_.leaderBoardRankLabels[row]->setText(fmt::format("# {}", rank));
}

// After a second the list is the player's to scroll.
void Leaderboard::ListCentringfunction() {
    scheduler_.after(1s, [this] { view_.playersRow.setCentring(false); });
}

} // namespace game
