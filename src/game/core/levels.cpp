/*
 * Turns the earnings since the last level-up into levels and a bar. A check first raises the level
 * if the earnings reach a goal, which zeroes them, and then draws the bar against the goal of the
 * level that is now current. Saved flags, not the level number, tell which level that is, so the
 * number can climb past the top level while the flags stay there.
 */
#include "game/core/levels.h"

#include "game/core/amounts.h"
#include "game/core/keys.h"
#include "game/core/level_table.h"

#include <fmt/core.h>

namespace game {
namespace keys {
const IntKeys maincurrentlevel{"maincurrentlevel", 1, topLevel};   // Reached in this run.
const IntKeys mainonlyonelevel{"mainonlyonelevel", 1, topLevel};   // The current one.
const IntKeys commonClaimReward{"commonClaimReward", 3, topLevel}; // Its reward panel has been shown, in any run.
} // namespace keys

static_assert(levelThresholds.size() == topLevel - 1);

// Element 0 is a filler that makes the index equal the level: goals_[1] is 10000, the price of
// leaving level 1, and goals_[30] is the endless goal.
Levels::Levels(const Context& context, LevelReward& reward)
    : Feature(context), audio_(context.audio), reward_(reward), goals_(1) {
    for (const std::string_view threshold : levelThresholds) goals_.push_back(decimal(threshold));
    goals_.push_back(powerOfTen(endlessLevelZeros));
}

void Levels::seed() {
    prefs_.set(keys::currentlevel[1], 1);
    makeCurrent(1);
}

void Levels::reset() {
    prefs_.fill(keys::mainonlyonelevel, 0);
    prefs_.fill(keys::maincurrentlevel, 0);
    makeCurrent(1);
    if (prefs_.get(keys::dontreset) != 0) return;
    prefs_.fill(keys::tempCustBtn, 0);
    prefs_.fill(keys::currentlevel, 0);
    prefs_.set(keys::currentlevel[1], 1);
}

// Leaves the flags of other levels alone, so clear mainonlyonelevel first when another level may
// be current. Earnings beyond the goal are dropped.
void Levels::makeCurrent(int level) {
    prefs_.set(keys::maincurrentlevel[level], 1);
    prefs_.set(keys::mainonlyonelevel[level], 1);
    prefs_.set(keys::gamelevel, level);
    prefs_.set(keys::levelindicate, 0);
}

void Levels::check() {
    commonlevelCalucation();
    levelCalucation();
}

void Levels::commonlevelCalucation() {
    if (prefs_.get(keys::autoclickerthree) != 0) return;
    // The highest level that the earnings cover: one call can skip several.
    int level = 1;
    while (level < topLevel && prefs_.get(keys::levelindicate) >= goals_[level]) ++level;
    // Every goal is compared with the same earnings, so 600000 gives level 4. After a level-up
    // small earnings point to a low level again, and the reached flag stops a fall back to it.
    if (level > 1 && prefs_.get(keys::maincurrentlevel[level]) == 0) levelUp(level);
}

void Levels::levelUp(int level) {
    for (int reached = 1; reached <= level; ++reached) {
        prefs_.set(keys::currentlevel[reached], 1);
        prefs_.set(keys::maincurrentlevel[reached], 1);
    }
    prefs_.fill(keys::mainonlyonelevel, 0);
    makeCurrent(level);
    reward_.setTitle(fmt::format("You reached level {}", level));

    // Level 2 has no reward panel, and the reward keys only start at 3.
    if (level == 2) {
        audio_.playOnce("smokeweeed");
        return;
    }
    for (int step = 0; step < ladderSteps; ++step) {
        // Level 8 is step 4 of the ladder. A reset can clear the ladder keys but not the reward
        // keys, so a ladder level can open the panel again in a later run.
        if (videoLadder[step] == level) openRewardOnce(keys::tempCustBtn[step]);
    }
    openRewardOnce(keys::commonClaimReward[level]);
}

void Levels::openRewardOnce(engine::IntKey opened) {
    if (prefs_.get(opened) != 0) return;
    reward_.commonClaimReward();
    prefs_.set(opened, 1);
}

void Levels::levelCalucation() {
    const auto isCurrent = [this](int level) {
        return prefs_.isSet(keys::mainonlyonelevel[level]) && prefs_.isSet(keys::maincurrentlevel[level]);
    };
    int level = 1;
    while (level <= topLevel && !isCurrent(level)) ++level;
    if (level > topLevel) return;

    // Multiplied before the whole-number division, which would otherwise give 0 until the goal is
    // met: 5000 of 10000 fills 187 of 375.
    barFill_ = prefs_.get(keys::levelindicate) * fullLevelBar;
    barFill_ /= goals_[level];
    if (level == topLevel && barFill_ >= fullLevelBar) {
        barFill_ = 0;
        prefs_.set(keys::levelindicate, 0);
        prefs_.add(keys::gamelevel, 1);
        refreshLabel();
    }
    // Not clamped: while a level-up is held back, the scene cuts the bar off.
    if (barFill_.fits_sint_p()) setBar(view_.levelIndicator, barFill_.get_si());
}

void Levels::refreshLabel() {
    view_.gameLevelLabel.setText(std::to_string(prefs_.get(keys::gamelevel)));
}

void Levels::waittolevelupdate(std::function<void()> afterwards) {
    // While a check waits, a further call is ignored and its callback is never run.
    if (waittolevelupdatebool_.running() || prefs_.get(keys::gamelevel) < 1) return;
    waittolevelupdatebool_.after(5s, [this, afterwards = std::move(afterwards)] {
        check();
        afterwards();
    });
}

} // namespace game
