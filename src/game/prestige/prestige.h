#pragma once

#include "game/core/panel_guard.h"
#include "game/prestige/milestones.h"
#include "game/prestige/prestige_reset.h"

namespace game {

/// The prestige popup, which offers one milestone at a time, and the two ways to claim it.
class Prestige : public Feature {
public:
    Prestige(const Context& context, const PanelGuard& guard, PrestigeReset& reset);

    void seed();
    /// Gives the perk menu to a save that restarted before there was one.
    void markEarlierRestart();
    /// Claims the milestone on offer without a restart. Returns whether there was one.
    bool cheatDeath();
    /// The panel's figures, and the milestone on offer if one is left. The closed panel holds them too, so that they
    /// are ready to be shown.
    const Milestone* writeFigures();

private:
    void promtAtBongPopup();
    const Milestone* milestoneOnOffer() const;
    void showButtons(const Milestone* reached);
    void askToRestart(int button);
    void ResetYesClick();
    void ResetNoClick();
    bool claimed(const Milestone& milestone) const;
    void claim(const Milestone& milestone, Label& bongsLabel);
    void raisePrestigeLevel();

    const PanelGuard& guard_;
    PrestigeReset& reset_;

    struct View {
        const Directory& scene;
        Node& presstigePopUP = scene.get("presstigePopUP");
        Label& prestigelevelLabel = scene.get<Label>("prestigelevelLabel");
        Label& currentpresstigeLabel = scene.get<Label>("currentpresstigeLabel");
        Label& targetpresstigeLabel = scene.get<Label>("targetpresstigeLabel");
        Label& bongsYouget = scene.get<Label>("bongsYouget");
        Nodes restartGameActive = scene.array("restartGameActive", restartButtons);
        Node& restartGameDactive = scene.get("restartGameDactive");
        Node& CheatBtnActive = scene.get("CheatBtnActive");
        Node& CheatBtnDeactive = scene.get("CheatBtnDeactive");
        Node& prestigeCompletePopup = scene.get("prestigeCompletePopup");
        Node& restartGameYesNoPopUp = scene.get("restartGameYesNoPopUp");
        Node& resetgamepopUp = scene.get("resetgamepopUp");
        Label& BongsEarnedLabel = scene.get<Label>("BongsEarnedLabel");
        Node& resetgameCheatdeathpopUp = scene.get("resetgameCheatdeathpopUp");
        Label& BongsEarnedCheatDeathLabel = scene.get<Label>("BongsEarnedCheatDeathLabel");
    } view_{scene_};
};

} // namespace game
