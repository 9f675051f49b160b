#include "game/missions/skip_prices.h"

#include "game/core/keys.h"
#include "game/core/notation.h"

namespace game {
namespace keys {
const AmountKeys missionrewardtext{"missionrewardtext", 1, tasksPerMission};
} // namespace keys

const Amount& SkipPrices::price(int slot) const {
    return prefs_.get(keys::missionrewardtext[slot]);
}

void SkipPrices::setFromMoney() {
    for (const auto key : keys::missionrewardtext) prefs_.set(key, percentOf(prefs_.get(keys::gamescore), 150));
    refreshLabels();
}

void SkipPrices::refreshLabels() {
    for (int slot = 1; Label * label : missionPriceLabel_) {
        const std::string& price = prefs_.text(keys::missionrewardtext[slot++]);
        // Until the first mission sets them, there is no price to say.
        if (!price.empty()) label->setText("Skip for\n=W " + Calculations(price));
    }
}

} // namespace game
