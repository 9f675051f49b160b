#pragma once

#include "game/menus/rivals.h"
#include "game/store/store_window.h"

namespace game {

/// Places the player among the rivals, each time its tab is pressed.
class Leaderboard : public Feature {
public:
    static constexpr float rowSpacing = 140;

    Leaderboard(const Context& context, StoreWindow& window);

private:
    void leaderboardTabClick();
    void leaderBoardCalculation();
    void place(int row, int rank);
    void ListCentringfunction();

    StoreWindow& window_;

    /// The player's row comes after the rivals'.
    struct View {
        const Directory& scene;
        Nodes LeaderBoardObjects = scene.array("LeaderBoardObjects", rivalCount + 1);
        Labels leaderBoardRankLabels = scene.array<Label>("leaderBoardRankLabels", rivalCount + 1);
        Label& leaderBoardPlayerScore = scene.get<Label>("leaderBoardPlayerScore");
        engine::CentringRow& playersRow = dynamic_cast<engine::CentringRow&>(*LeaderBoardObjects.back());
    } view_{scene_};
};

} // namespace game
