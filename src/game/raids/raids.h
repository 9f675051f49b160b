#pragma once

#include "game/core/wallet.h"

#include <optional>

namespace game {

/// The FBI calls when the player's earnings pass one of five marks. A drawn card decides what that costs.
class Raids : public Feature {
public:
    static constexpr int markCount = 5;
    static constexpr int cardCount = 5;
    /// The picture of a card's back. A face is named by the card's number.
    static constexpr const char* faceDown = "seperate_fbi_card";

    Raids(const Context& context, Wallet& wallet);

    void drawMarks();
    /// New marks, none of them passed yet. The earnings stay, so a raid can follow at once.
    void reset();
    void forgetEarnings();

    void triggerWhenDue();
    /// Comes back to a raid that an earlier launch left open.
    void resume();
    /// Opens a raid that no mark asked for.
    void tempFBI();
    void addWildcards(int count);

private:
    enum Step { pickStep, cardStep, shopStep };

    void openOnCards();
    void pickCard();
    void CommonFbiClicks(int number);
    void fbicardRedBtnclick();
    void fbicardGreenBtnclick();
    void resolve();
    void refreshWildcards();

    Wallet& wallet_;
    /// The number of the card on show, until its raid is resolved.
    std::optional<int> fbiCardvalue_;

    struct View {
        const Directory& scene;
        Node& fbi = scene.get("fbi");
        Nodes steps = scene.all({"fbiScene1", "fbiScene2", "fbiScene3"});
        Node& FBIwaitPopUp = scene.get("FBIwaitPopUp");
        std::vector<Sprite*> fbicards = scene.array<Sprite>("fbicards", cardCount + 1); ///< The last is the drawn card.
        Node& fbiRedBtn = scene.get("fbiRedBtn");
        Node& fbiGreenBtn = scene.get("fbiGreenBtn");
        Label& redLabel = scene.get<Label>("redLabel");
        Label& greenLabel = scene.get<Label>("greenLabel");
        Label& wildcardLabel = scene.get<Label>("wildcardLabel");
        Node& fbiRed = scene.get("fbiRed");
        Node& fbiGreen = scene.get("fbiGreen");
        Node& fbiclaimReward = scene.get("fbiclaimReward");
        Label& fbiclaimRewardlabel = scene.get<Label>("fbiclaimRewardlabel");
    } view_{scene_};
};

} // namespace game
