#pragma once

#include "game/core/level_reward.h"
#include "game/customisation/item_list.h"
#include "game/customisation/item_table.h"
#include "game/customisation/video_unlock.h"
#include "game/missions/tasks.h"
#include "game/store/store_window.h"

namespace game {

/// Whether any item is available that the player has never taken.
bool hasNewItems(const engine::Prefs& prefs);

/// The panel in which the player dresses the packet.
class Wardrobe : public Feature {
public:
    /// Where the marker stands for the first tab, and how far apart the tabs are.
    static constexpr engine::Vec2 firstTab{-304, 185};
    static constexpr float tabSpacing = 152;

    struct Uses {
        const PanelGuard& guard;
        LevelReward& levelReward;
        Tasks& tasks;
        StoreWindow& store;
        VideoUnlock& videos;
    };

    Wardrobe(const Context& context, const Uses& uses);

    /// The first item of each family is worn.
    void seed();
    /// Draws the list of all items, and puts the worn ones on the packet.
    void CustomizeCommonAll();
    /// Opens the panel after a level reward, and hands over every item that is available.
    void presentNewItems();
    /// The store's offer: for good, restarts included.
    void unlockAll();

private:
    void CustomizeClick();
    void showAllTab();
    void showFamilyTab(family::Index which);
    void selectTab(int tab);
    void tapItem(int row);
    void equip(const Item& item);
    void applyLook(const Item& item);

    Uses uses_;
    ItemList all_{scene_, "All", itemCount};
    std::vector<ItemList> families_;

    struct View {
        const Directory& scene;
        Node& customization = scene.get("customization");
        Node& greenSprite = scene.get("greenSprite");
        Nodes tops = scene.array("tops", family::sizes[family::top]);
        Nodes weed = scene.array("weed", family::sizes[family::weed]);
        Sprite& middle = scene.get<Sprite>("middle");
        Sprite& body = scene.get<Sprite>("body");
    } view_{scene_};
};

} // namespace game
