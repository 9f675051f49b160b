#include "engine/scroll_list.h"
#include "game/game_test.h"

#include <fmt/core.h>

namespace {

class Leaderboard : public GameTest {
protected:
    static constexpr int playersRow = 60;

    void expectPlace(int row, int place) {
        EXPECT_EQ(text(element("leaderBoardRankLabels", row)), fmt::format("# {}", place));
        EXPECT_EQ(object(element("LeaderBoardObjects", row)).position().y, -140 * (place - 1));
    }

    /// How far the player's row is from the middle of the list.
    float offCentre() {
        return std::abs(object(element("LeaderBoardObjects", playersRow)).toCanvas().origin.y -
                        object("leaderboardScroll").toCanvas().origin.y);
    }
};

TEST_F(Leaderboard, PlacesAndCentresThePlayerAboveEveryRivalWithNoMoreMoney) {
    struct Case {
        std::string money;
        std::string score;
        int place;
    };
    const Case cases[] = {
        {"0", "0", 61},
        {"249999", "249K", 61},
        {"250000", "250K", 60},
        {"8199999999", "8.19B", 31},
        {"8200000000", "8.20B", 30},
        {zeros(15), "1.00AA", 10},
        {zeros(25), "10.00AD", 9},
        {zeros(44, "8200"), "820AK", 2},
        {zeros(44, "8201"), "820AK", 1},
    };
    start();
    press("StoreClick");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.money);
        set("gamescore", each.money);
        press("leaderboardTabClick");
        wait(0.2);
        EXPECT_EQ(text("leaderBoardPlayerScore"), each.score);
        expectPlace(playersRow, each.place);
        for (int rival = 0; rival < 60; ++rival) expectPlace(rival, rival + (rival + 1 < each.place ? 1 : 2));
        EXPECT_LT(offCentre(), 10);
        wait(1);
    }
}

TEST_F(Leaderboard, TheListIsHeldOnThePlayerForASecondAndThenScrollsFreely) {
    start();
    pressAll({"StoreClick", "leaderboardTabClick"});
    auto& list = *object("leaderboardScroll").enclosing<engine::ScrollList>();
    wait(0.8);
    list.scrollTo(0);
    wait(0.3);
    EXPECT_LT(offCentre(), 10);

    list.scrollTo(0);
    wait(0.3);
    EXPECT_EQ(list.offset(), 0);
}

} // namespace
