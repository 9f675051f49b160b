#pragma once

#include "engine/template.h"
#include "game/core/feature.h"
#include "game/core/keys.h"

namespace game {

/// The worn strain, from 0.
int wornStrain(const engine::Prefs& prefs);

/// Sets off the scene's effect templates. The clones move and end by themselves.
class Effects : public Feature {
public:
    explicit Effects(const Context& context) : Feature(context), audio_(context.audio) {}

    void playTap();
    void playAutoClick();
    /// For a tap that paid twice or three times.
    void showCombo(int multiplier);
    /// Cash flies up from where the player pressed.
    void commonCashMission();
    /// Drops a big bill in a moment, if the cities earn anything and none is on its way.
    void moneyfallfunction();

private:
    using Templates = std::vector<engine::Template*>;

    void playStrain(engine::Vec2 leavesFrom);
    void dropBill(const Templates& bills, int left, int right);

    engine::Audio& audio_;
    engine::Timer moneybool_{scheduler_}; ///< Runs while a big bill is on its way.

    struct View {
        const Directory& scene;
        Templates clickPrefab = scene.array<engine::Template>("clickPrefab", strainCount);
        Templates weedPrefab = scene.array<engine::Template>("weedPrefab", strainCount);
        Templates smallMoneyfall = scene.array<engine::Template>("smallMoneyfall", 2);
        Templates bigMoneyFall = scene.array<engine::Template>("bigMoneyFall", 2);
        Templates labels = scene.array<engine::Template>("labels", 3); ///< Combo of two, combo of three, cash.
        Node& myobjectpos = scene.get("myobjectpos");
        Node& myobjectposparentweed = scene.get("myobjectposparentweed");
        Node& myobjectpos1 = scene.get("myobjectpos1");
        Node& myobjectpos5 = scene.get("myobjectpos5");
    } view_{scene_};
};

} // namespace game
