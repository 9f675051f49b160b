#pragma once

#include "game/core/panel_guard.h"
#include "game/dealers/dealers.h"
#include "game/upgrades/operations.h"
#include "game/upgrades/territories.h"

#include <array>
#include <optional>

namespace game {

/// The menu in which bongs buy seven lasting perks of four levels each.
class Perks : public Feature {
public:
    /// In the order of `perk::Index`.
    static constexpr std::array<std::string_view, perkCount> handlers{
        "FriendsWithTheBoss",           "BudFarmersClub",   "WeedLegalization",       "HighDemand",
        "GoodRelationshipWithTheGangs", "PowerOfBosssGirl", "FriendsInTheGovernment",
    };
    /// What one level adds to the scale of a perk's bar.
    static constexpr int barPerLevel = 35;

    struct Uses {
        const PanelGuard& guard;
        Income& income;
        Territories& territories;
        Dealers& dealers;
        Operations& operations;
    };

    Perks(const Context& context, const Uses& uses);

    void seed();
    /// The price tags of the perks that are not maxed, and the menu's button.
    void refreshMarkers();
    /// The figures of the menu. The closed menu holds them too, so that they are ready to be shown.
    void draw();

private:
    void PersitageClick();
    void select(int which);
    void BongMenuYesClick();
    void BongMenuNoClick();
    bool canBuy(int which) const;
    void apply(int which);

    Uses uses_;
    std::optional<int> selected_;

    struct View {
        const Directory& scene;
        Node& bongMenu = scene.get("bongMenu");
        Node& bongPrestiage = scene.get("bongPrestiage");
        Label& bongTotalValueLabel = scene.get<Label>("bongTotalValueLabel");
        Label& prestigelevelLabelflower = scene.get<Label>("prestigelevelLabelflower");
        Labels PrestigePrice = scene.array<Label>("PrestigePrice", perkCount);
        Labels PrestigeLevelPercent = scene.array<Label>("PrestigeLevelPercent", perkCount);
        Nodes PrestigeBar = scene.array("PrestigeBar", perkCount);
        Nodes PrestigeTransperntBox = scene.array("PrestigeTransperntBox", perkCount);
        Nodes PrestigepriceObjects = scene.array("PrestigepriceObjects", perkCount);
        Node& bongmenupopup = scene.get("bongmenupopup");
        Label& bongmenupicevalue = scene.get<Label>("bongmenupicevalue");
    } view_{scene_};
};

} // namespace game
