#pragma once

#include "game/core/ads.h"
#include "game/core/countdowns.h"
#include "game/core/income.h"
#include "game/core/wallet.h"
#include "game/missions/tasks.h"
#include "game/store/store_window.h"

namespace game {

/// Pays a cycle of eight rewards, one to each video, and rests after each.
class MagicBall : public Feature {
public:
    struct Uses {
        Wallet& wallet;
        Income& income;
        Ads& ads;
        const Countdowns& countdowns;
        Tasks& tasks;
        StoreWindow& window;
    };

    MagicBall(const Context& context, const Uses& uses);

    void refreshIcon();
    /// What the next video pays. The closed popup holds it too, so that it is ready to be shown.
    void announceNext();
    void HandleShowResult(ShowResult result);

private:
    /// The first four steps pay one of these, each once a day; while it is locked they pay cash.
    enum Special { autoClicker = 1, perSecondBoost, perTapBoost, doubledBalance };

    void MagicBallClick();
    void magicBallVideoClick();
    void noAdsPopupsingleClose();
    void countVideos(int videos);
    bool paysSpecial(int step) const;
    Amount cashReward(int step) const;
    void announce(int step);
    void pay(int step);
    void paySpecial(Special special);
    void rest();
    void highlightStoreRow();

    Uses uses_;

    struct View {
        const Directory& scene;
        Node& magicBallIconIcon = scene.get("magicBallIconIcon");
        Node& MagicBallPopUp = scene.get("MagicBallPopUp");
        Label& magicballLabel = scene.get<Label>("magicballLabel");
        engine::SpriteAnimation& magicballSprite = scene.get<engine::SpriteAnimation>("magicballSprite");
        Node& noAdsPopupsingle = scene.get("noAdsPopupsingle");
        Node& autoclickerPopUpAuto = scene.get("autoclickerPopUpAuto");
        Node& watchAdpopup = scene.get("watchAdpopup");
        Label& watchAdpopupLabel = scene.get<Label>("watchAdpopupLabel");
        Node& watchAdpopupperSec = scene.get("watchAdpopupperSec");
        Node& watchAdpopupperClick = scene.get("watchAdpopupperClick");
        Node& watchAdpopupdoubleBalance = scene.get("watchAdpopupdoubleBalance");
    } view_{scene_};
};

} // namespace game
