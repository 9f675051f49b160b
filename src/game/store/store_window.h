#pragma once

#include "engine/scroll_list.h"
#include "game/core/panel_guard.h"

namespace game {

/// The window with the store, settings and leaderboard pages, and the badge that announces new offers.
class StoreWindow : public Feature {
public:
    enum Page { storePage, settingsPage, leaderboardPage };

    static constexpr int rowCount = 13;
    static constexpr int watchAdRow = 10;

    StoreWindow(const Context& context, const PanelGuard& guard);

    /// Returns whether the panel guard let it open.
    bool open();
    void hide() { view_.store.hide(); }
    bool showing() const { return view_.store.active(); }
    void showPage(Page page);
    /// What the four money packs would grant now.
    void refreshPackLabels();
    void highlightRow(int row) { showOnly(view_.storeTransperntBox, row); }
    /// Opens the store, whatever else is showing, at the offer that unlocks all packaging.
    void showUnlockAllOffer();

    /// Lights the badge the first time that the money lies in each band above the first.
    void checkBadge();

private:
    void StoreClick();
    void StoreTabClick();
    void StorePopUPClick();
    void StoreClose();
    void acknowledgeBadge();

    const PanelGuard& guard_;

    struct View {
        const Directory& scene;
        Node& store = scene.get("store");
        Nodes pages = scene.all({"storeScroll", "settingScroll", "leaderboardScroll"});
        Nodes selectedTabs = scene.all({"storeTabUp", "settingTabUp", "leaderboardTabUp"});
        Nodes otherTabs = scene.all({"storeTabDown", "settingTabDown", "leaderboardTabDown"});
        engine::ScrollList& storeList = *scene.get("storeScrollView").enclosing<engine::ScrollList>();
        Node& storeWatchAdActive = scene.get("storeWatchAdActive");
        Node& storeWatchAdActiveDeactive = scene.get("storeWatchAdActiveDeactive");
        Label& storeCashBoost = scene.get<Label>("storeCashBoost");
        Label& storeExtraBoost = scene.get<Label>("storeExtraBoost");
        Label& storeCrazyBoost = scene.get<Label>("storeCrazyBoost");
        Label& storeSuperCrazyBoost = scene.get<Label>("storeSuperCrazyBoost");
        Nodes storeTransperntBox = scene.array("storeTransperntBox", rowCount);
        Node& storeNofificationIcon = scene.get("storeNofificationIcon");
        Node& storeNofificationIconPopup = scene.get("storeNofificationIconPopup");
        Node& Soundon = scene.get("Soundon");
        Node& Soundoff = scene.get("Soundoff");
        engine::CentringRow& playersRow = scene.get<engine::CentringRow>("LeaderBoardObjects[60]");
        /// The short-of-money popup, and all that it can have come from.
        Nodes shortOfMoney = scene.all({"storePopUp", "Reputation", "Operations", "Territory", "missionsPopup"});
    } view_{scene_};
};

/// Has an object go from one scale to another in a blink, each time it is shown.
void StoreTweenScale(Node& myObject, float start, float end);

} // namespace game
