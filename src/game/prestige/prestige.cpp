/*
 * Offers a milestone in a popup and pays its bongs, either with a restart or without one. Opening
 * the popup picks the milestone and shows its restart button if the money reaches the target.
 * Pressing that button saves an open question, which ResetYesClick looks up to reset the run,
 * raise the level and pay. cheatDeath instead reads which restart button is active and pays
 * without a reset, so showButtons sets state that it depends on.
 */
#include "game/prestige/prestige.h"

#include "game/core/notation.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace keys {
const IntKeys restartClick{"restart", 1, restartButtons, "Click"};       // That milestone is claimed.
const IntKeys restartYesClick{"restartYes", 1, restartButtons, "Click"}; // The state of its restart question.
const IntKey cheatdeathCheck{"cheatdeathCheck"};
} // namespace keys

namespace {

// These numbers are saved under restartYesClick, so their order must stay: 0, 1, 2.
enum Question { withdrawn, asked, carriedOut };

/// The order in which milestones are paid when more than one is due.
constexpr auto byButton = [] {
    auto sorted = milestones;
    std::ranges::sort(sorted, {}, &Milestone::button);
    return sorted;
}();

} // namespace

Prestige::Prestige(const Context& context, const PanelGuard& guard, PrestigeReset& reset)
    : Feature(context), guard_(guard), reset_(reset) {
    bind("promtAtBongPopup", &Prestige::promtAtBongPopup);
    // There are 36 buttons and ten milestones. Yes after a button without a milestone finds
    // nothing to carry out and just closes the question.
    for (int button = 1; button <= restartButtons; ++button) {
        bind(fmt::format("restart{}Click", button), [this, button] { askToRestart(button); });
    }
    bind("ResetYesClick", &Prestige::ResetYesClick);
    bind("ResetNoClick", &Prestige::ResetNoClick);
    bind("prestigeCompletePopupClose", [this] { hideAll({&view_.prestigeCompletePopup, &view_.presstigePopUP}); });
    bindClose("presstigePopUPClose", view_.presstigePopUP);
    bindClose("resetgamepopUpClose", view_.resetgamepopUp);
    bindClose("resetgamepopCheatUpClose", view_.resetgameCheatdeathpopUp);
}

void Prestige::seed() {
    prefs_.set(keys::totalbongs, 0);
    prefs_.set(keys::prestigelevel, 1);
}

// The check is marked done only once a restart has been found, so until then it is repeated at
// each call. firstRestart is what makes Perks show its menu button.
void Prestige::markEarlierRestart() {
    const bool restarted = std::ranges::any_of(keys::restartClick, [this](auto key) { return prefs_.isSet(key); });
    if (!restarted || prefs_.get(keys::cheatdeathCheck) != 0) return;
    prefs_.set(keys::firstRestart, 1);
    prefs_.set(keys::cheatdeathCheck, 1);
}

void Prestige::promtAtBongPopup() {
    if (guard_.blocksPrestige()) return;
    view_.presstigePopUP.show();
    const Milestone* milestone = writeFigures();
    if (!milestone) {
        view_.prestigeCompletePopup.show();
        return;
    }
    showButtons(prefs_.get(keys::gamescore) >= powerOfTen(milestone->targetZeros) ? milestone : nullptr);
}

const Milestone* Prestige::writeFigures() {
    view_.prestigelevelLabel.setText(fmt::format("YOUR PRESTIGE LEVEL {}", prefs_.get(keys::prestigelevel)));
    view_.currentpresstigeLabel.setText("YOU HAVE CURRENTLY EARNED =W " + shortAmount(prefs_.get(keys::gamescore)));
    const Milestone* milestone = milestoneOnOffer();
    if (milestone) {
        view_.targetpresstigeLabel.setText("=W " + shortAmount(powerOfTen(milestone->targetZeros)));
        view_.bongsYouget.setText(std::to_string(milestone->bongs));
    }
    return milestone;
}

// A milestone is passed over once the money is ten times its target. Those come back, largest first, when no other is
// left.
const Milestone* Prestige::milestoneOnOffer() const {
    const Amount& money = prefs_.get(keys::gamescore);
    const Milestone* largest = nullptr;
    for (const Milestone& milestone : milestones) {
        if (claimed(milestone)) continue;
        // The list rises by target, so the first fit is the smallest. With 5 × 10^16 and nothing
        // claimed, 12 and 15 zeros are passed over, as the money is past 10^13 and 10^16, and 18
        // is offered though not yet reached.
        if (money >= 0 && money < powerOfTen(milestone.targetZeros + 1)) return &milestone;
        largest = &milestone;
    }
    return largest;
}

void Prestige::showButtons(const Milestone* reached) {
    // Buttons count from 1 and nodes from 0, so button 35 is node 34; -1 matches no node.
    showOnly(view_.restartGameActive, reached ? reached->button - 1 : -1);
    view_.restartGameDactive.setActive(!reached);
    showEither(reached != nullptr, view_.CheatBtnActive, view_.CheatBtnDeactive);
}

void Prestige::askToRestart(int button) {
    // An earlier launch may have ended with its question open, and Yes must not answer that one too.
    for (const auto question : keys::restartYesClick) {
        if (prefs_.get(question) == asked) prefs_.set(question, withdrawn);
    }
    prefs_.set(keys::restartYesClick[button], asked);
    view_.restartGameYesNoPopUp.show();
}

void Prestige::ResetYesClick() {
    view_.restartGameYesNoPopUp.hide();
    for (const Milestone& milestone : byButton) {
        const auto question = keys::restartYesClick[milestone.button];
        if (prefs_.get(question) != asked) continue;
        // A milestone may have been paid by cheatDeath while its question stood open; then the
        // question lapses without a reset, and nothing is paid twice.
        if (claimed(milestone)) {
            prefs_.set(question, withdrawn);
            continue;
        }
        reset_.resetGame();
        raisePrestigeLevel();
        showButtons(nullptr);
        view_.resetgamepopUp.show();
        claim(milestone, view_.BongsEarnedLabel);
        prefs_.set(question, carriedOut);
    }
}

void Prestige::ResetNoClick() {
    view_.restartGameYesNoPopUp.hide();
    prefs_.fill(keys::restartYesClick, withdrawn);
}

bool Prestige::cheatDeath() {
    bool granted = false;
    for (const Milestone& milestone : byButton) {
        if (!view_.restartGameActive[milestone.button - 1]->active() || claimed(milestone)) continue;
        claim(milestone, view_.BongsEarnedCheatDeathLabel);
        granted = true;
    }
    if (!granted) return false;
    // Outside the loop, so one call raises the level by one however many milestones it pays.
    raisePrestigeLevel();
    view_.resetgameCheatdeathpopUp.show();
    return true;
}

bool Prestige::claimed(const Milestone& milestone) const {
    return prefs_.get(keys::restartClick[milestone.button]) != 0;
}

// Pays without asking whether the milestone is claimed; both callers test that first, or the bongs
// would be added again.
void Prestige::claim(const Milestone& milestone, Label& bongsLabel) {
    prefs_.set(keys::restartClick[milestone.button], 1);
    prefs_.add(keys::totalbongs, milestone.bongs);
    bongsLabel.setText(std::to_string(milestone.bongs));
    view_.presstigePopUP.hide();
}

void Prestige::raisePrestigeLevel() {
    prefs_.add(keys::prestigelevel, 1);
    prefs_.set(keys::firstRestart, 1);
}

} // namespace game
