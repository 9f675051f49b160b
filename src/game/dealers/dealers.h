#pragma once

#include "game/upgrades/upgrade_track.h"

namespace game {

/// The dealers, who set the money per tap and the player's title. Each one's third level unlocks the next.
class Dealers : public Feature {
public:
    Dealers(const Context& context, const PurchaseUses& uses);

    void seed();
    void reset();
    /// The first dealer's first level is owned from the start.
    int level(int row) const;

    /// Every price from its base price and the levels bought.
    void checkforreputationonlyonce() { checkforreputation(0); }
    /// The same with the perk's discount, once the perk has a level.
    void reputationPlayerperfs();

    void draw();
    void refreshTitle();

private:
    void seedRows();
    void checkforreputation(int discount);
    void buy(int row);
    void unlock(int row);
    void setBenefit(int row, int nextLevel);
    void drawRow(int row);

    PurchaseUses uses_;
    RowReveal reveal_;

    struct View {
        const Directory& scene;
        Labels reputationPrice = scene.array<Label>("reputationPrice", upgradeRows);
        Labels reputationLevel = scene.array<Label>("reputationLevel", upgradeRows);
        Labels reputationBenifit = scene.array<Label>("reputationBenifit", upgradeRows);
        Nodes reputationLock = scene.array("reputationLock", upgradeRows);
        Nodes reputationTransperntBox = scene.array("reputationTransperntBox", upgradeRows);
        Label& bigneerLabel = scene.get<Label>("bigneerLabel");
    } view_{scene_};
};

} // namespace game
