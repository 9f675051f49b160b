/*
 * Turns presses on the packet into money. frame() drops presses that miss or that an open panel
 * blocks, and tap() pays before it plays the effects and runs the level check. The combo count
 * lives in tapCount_, which each tap raises and a scheduled callback clears.
 */
#include "game/core/packet_tap.h"

namespace game {
namespace {

constexpr int bestCombo = 3;

} // namespace

bool PacketTap::frame() {
    const engine::Input& input = stage_.input();
    // Handled before the early returns, so the scale is restored even while a panel blocks taps.
    if (input.pressEnded()) view_.weedpacketscale.setScale(1);
    if (!input.pressBegan() || uses_.guard.blocksTaps()) return false;

    if (input.target() != &view_.WeedPacket) {
        uses_.tint.stopAfterMiss();
        return false;
    }
    tap();
    return true;
}

void PacketTap::tap() {
    ++tapCount_;
    TapCountfunction();
    uses_.effects.playTap();
    uses_.tint.startIfStopped();
    prefs_.set(keys::noFbiOnpurchase, 0);
    uses_.levels.check();
}

void PacketTap::TapCountfunction() {
    // With 10 per tap and no boost, four quick taps pay 10, 20, 30 and 30.
    const int combo = std::min(tapCount_, bestCombo);
    const Amount boost = boostBonus(prefs_, keys::magicmoneyperclicktwohours, prefs_.get(keys::tatalreput));
    uses_.wallet.earn(combo * (uses_.income.perTap() + boost));
    if (combo > 1) uses_.effects.showCombo(combo);

    // Every tap ends the combo a second later, however many have come since.
    scheduler_.after(1s, [this] { tapCount_ = 0; });
}

} // namespace game
