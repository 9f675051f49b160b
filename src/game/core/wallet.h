#pragma once

#include "game/core/feature.h"
#include "game/core/keys.h"

namespace game {

/// The player's money and its label.
class Wallet : public Feature {
public:
    /// `changed` is called whenever the label is brought up to date.
    Wallet(const Context& context, std::function<void()> changed) : Feature(context), changed_(std::move(changed)) {}

    const Amount& money() const { return prefs_.get(keys::gamescore); }

    /// Money that also counts towards raids and the next level.
    void earn(const Amount& amount);
    /// Money that counts towards nothing.
    void grant(const Amount& amount);
    void take(const Amount& amount) { grant(-amount); }
    void doubleMoney() { grant(Amount(money())); }
    void empty();

    /// Opens the short-of-money popup if the player cannot pay.
    bool affordsOrOffersStore(const Amount& price);

    void refreshLabel();

private:
    std::function<void()> changed_;

    struct View {
        const Directory& scene;
        Label& gameScoreLabel = scene.get<Label>("gameScoreLabel");
        Node& storePopUp = scene.get("storePopUp");
    } view_{scene_};
};

} // namespace game
