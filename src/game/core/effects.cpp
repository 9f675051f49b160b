/*
 * Clones effect templates for taps, automatic clicks, combos and falling bills. Taps and automatic
 * clicks share one path, which plays the sound and picks two templates by the worn strain; only
 * the tap adds a small bill.
 */
#include "game/core/effects.h"

namespace game {
namespace {

constexpr engine::Vec2 belowMiddle{0, -62};
constexpr engine::Vec2 comboPlace{315, 189};
constexpr float billsStartAt = 1000;

} // namespace

int wornStrain(const engine::Prefs& prefs) {
    // Searches downwards, so the highest set key wins: with 3 and 5 set, the result is 4. With
    // none set, the search stops at 1 and gives 0.
    int strain = strainCount;
    while (strain > 1 && !prefs.isSet(keys::weedpart[strain])) --strain;
    return strain - 1;
}

void Effects::playTap() {
    playStrain({});
    dropBill(view_.smallMoneyfall, -265, 380);
}

void Effects::playAutoClick() {
    playStrain(belowMiddle);
}

void Effects::playStrain(engine::Vec2 leavesFrom) {
    audio_.playOnce("weedclick");
    const int strain = wornStrain(prefs_);
    view_.clickPrefab[strain]->cloneUnder(view_.myobjectpos).setScale(100).at(belowMiddle);
    view_.weedPrefab[strain]->cloneUnder(view_.myobjectposparentweed).at(leavesFrom);
}

void Effects::showCombo(int multiplier) {
    // A multiplier of 2 takes element 0 and 3 takes element 1; 4 would show the cash label.
    view_.labels[multiplier - 2]->cloneUnder(view_.myobjectpos1).at(comboPlace);
}

void Effects::commonCashMission() {
    const engine::Input& input = stage_.input();
    if (!input.target()) return;
    view_.labels[2]->cloneUnder(view_.myobjectpos5).at(view_.myobjectpos5.toCanvas().revert(input.point()));
}

void Effects::moneyfallfunction() {
    // Earnings are checked now, not again when the bill drops.
    if (moneybool_.running() || prefs_.get(keys::territorytotal) <= 0) return;
    moneybool_.after(750ms, [this] { dropBill(view_.bigMoneyFall, -200, 200); });
}

void Effects::dropBill(const Templates& bills, int left, int right) {
    engine::Random& random = stage_.random();
    Node& bill = bills[random.range(0, 2)]->cloneUnder(view_.myobjectpos1);
    bill.at({static_cast<float>(random.range(left, right)), billsStartAt});
}

} // namespace game
