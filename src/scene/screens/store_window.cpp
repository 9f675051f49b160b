/*
 * Builds the store window, a sheet with three tabs and a page for each. Every tab has a selected
 * and an unselected button in the same slot with the same handler, and the first tab starts out
 * selected.
 */
#include "game/store/store_window.h"

#include "scene/screens/screens.h"
#include "scene/widgets/sheet.h"

namespace scene {

void addStoreWindow(Node& layer, const engine::Prefs& prefs) {
    Sheet window(layer, {"store", "Head Office", "StoreClose"});
    window.showMoney();

    struct Tab {
        std::string looks; ///< What the names of its selected and its unselected look begin with.
        const char* handler;
        const char* caption;
    };
    // The handlers don't follow the captions: Settings has RankingTabClick, and Ranking has
    // leaderboardTabClick.
    const std::array tabs{
        Tab{"storeTab", "StoreTabClick", "Store"},
        Tab{"settingTab", "RankingTabClick", "Settings"},
        Tab{"leaderboardTab", "leaderboardTabClick", "Ranking"},
    };
    for (int index = 0; const Tab& tab : tabs) {
        Node& slot = window.tabSlot(index, tabs.size());
        Node& selected = button(slot, tab.handler, tab.caption, theme::yellow, slot.size()).named(tab.looks + "Up");
        Node& other = button(slot, tab.handler, tab.caption, theme::dusky, slot.size()).named(tab.looks + "Down");
        game::StoreTweenScale(selected, 0.9F, 1);
        showEither(index++ == 0, selected, other);
    }

    addStorePage(window, prefs);
    addSettingsPage(window);
    addLeaderboardPage(window);
}

} // namespace scene
