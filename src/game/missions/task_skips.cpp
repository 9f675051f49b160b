/*
 * Wires up a question popup for each slot and, on a yes, takes the price and completes the slot's
 * first open task. The price is checked both before asking and before paying.
 */
#include "game/missions/task_skips.h"

#include "game/core/notation.h"

#include <fmt/core.h>

namespace game {

TaskSkips::TaskSkips(const Context& context, const Uses& uses) : Feature(context), uses_(uses) {
    for (int slot = 1; slot <= tasksPerMission; ++slot) bindSlot(slot);
}

void TaskSkips::bindSlot(int slot) {
    Node& popup = scene_.get(fmt::format("mission{}SkipPopup", slot));
    auto& priceLabel = scene_.get<Label>(fmt::format("mission{}SkipLabel", slot));

    // The captured references name the scene's nodes themselves, so they outlast this call.
    bind(fmt::format("mission{}SkipPopupClick", slot), [this, slot, &popup, &priceLabel] {
        if (!uses_.wallet.affordsOrOffersStore(uses_.prices.price(slot))) return;
        popup.show();
        priceLabel.setText(shortAmount(uses_.prices.price(slot)));
    });
    bind(fmt::format("mission{}SkipPopupYesClick", slot), [this, slot, &popup] {
        popup.hide();
        skip(slot);
    });
    bindClose(fmt::format("mission{}SkipPopupNoClick", slot), popup);
}

// Decides afresh: money and tasks may have changed while the question was open.
void TaskSkips::skip(int slot) {
    const Task* task = uses_.progress.firstOpenTask(slot);
    const Amount& price = uses_.prices.price(slot);
    // The order matters: without an open task the wallet is not asked, and a task whose guard is
    // set costs nothing.
    if (task && uses_.wallet.affordsOrOffersStore(price) && !uses_.progress.recorded(*task)) {
        uses_.wallet.take(price);
        uses_.tasks.complete(*task, Gate::Judged);
    }
    uses_.board.commonMissions();
}

} // namespace game
