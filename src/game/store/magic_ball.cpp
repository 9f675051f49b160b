/*
 * Runs the cycle of rewarded videos: a tap on the ball announces the next reward, the video button
 * counts the video and starts it, and the result pays a step and begins a pause. Two saved counts
 * carry the position in the cycle between these stages. Whether one of the first four steps pays
 * its special reward or cash is decided afresh at announcement and at payment.
 */
#include "game/store/magic_ball.h"

#include "game/core/notation.h"

#include <fmt/core.h>

#include <array>

namespace game {
namespace keys {
// Both count the videos begun in this cycle. The first picks the reward, the second the pause after it.
const IntKey magicautoclickonce{"magicautoclickonce"};
const IntKey magicautoclick{"magicautoclick"};
} // namespace keys

namespace {

/// The share of the player's money that each step pays, when it pays cash.
constexpr std::array cashPercents{10, 10, 10, 10, 30, 10, 20, 40};
constexpr int lastStep = cashPercents.size();

// Indexed by step - 1, and read only where paysSpecial holds, which limits the step to 1 to 4.
constexpr std::array specialOffers{
    "Watch an Ad to get \nAuto Click for 30 seconds",
    "Watch an Ad to gain 25% increase in\n=W Per Second from Territories for 2 hours",
    "Watch an Ad to gain 25% increase in\n=W Per Click from Reputations for 2 hours",
    "Double Your Balance by watching an ad",
};

} // namespace

MagicBall::MagicBall(const Context& context, const Uses& uses) : Feature(context), uses_(uses) {
    bind("MagicBallClick", &MagicBall::MagicBallClick);
    bind("magicBallVideoClick", &MagicBall::magicBallVideoClick);
    bind("noAdsPopupsingleClose", &MagicBall::noAdsPopupsingleClose);
    bindClose("MagicBallVideoClose", view_.MagicBallPopUp);
    bindClose("watchAdpopupClose", view_.watchAdpopup);
    bindClose("watchAdpopupperSecClose", view_.watchAdpopupperSec);
    bindClose("watchAdpopupperClickClose", view_.watchAdpopupperClick);
    bindClose("watchAdpopupdoubleBalanceClose", view_.watchAdpopupdoubleBalance);
}

void MagicBall::refreshIcon() {
    view_.magicBallIconIcon.setActive(!magicBallRests(prefs_));
}

void MagicBall::MagicBallClick() {
    if (!magicBallRests(prefs_)) {
        view_.MagicBallPopUp.show();
        uses_.window.hide();
        announceNext();
        view_.magicballSprite.play();
    }
    highlightStoreRow();
}

// The count holds the videos already begun, so the next is one further: a count of 2 announces
// step 3, and 9 is cut to 7 and announces step 8.
void MagicBall::announceNext() {
    // Videos closed early count too, so the count can pass the last step.
    announce(std::min(prefs_.get(keys::magicautoclickonce), lastStep - 1) + 1);
}

void MagicBall::announce(int step) {
    // Steps are numbered from 1, and a lower one would make at throw.
    if (step < 1) return;
    view_.magicballLabel.setText(paysSpecial(step)
                                     ? specialOffers.at(step - 1)
                                     : fmt::format("Earn =W {} for Watching!", shortAmount(cashReward(step))));
}

void MagicBall::magicBallVideoClick() {
    if (prefs_.get(keys::magicballshow) != 0) return;
    view_.MagicBallPopUp.hide();
    // Counted before the video starts, because the result handler pays the step that the count
    // then names: the first video raises it to 1 and pays step 1. A failed result, or closing
    // noAdsPopupsingle, takes the count back.
    countVideos(1);
    uses_.ads.showVideo(view_.noAdsPopupsingle, [this](ShowResult result) { HandleShowResult(result); });
    highlightStoreRow();
}

void MagicBall::noAdsPopupsingleClose() {
    view_.noAdsPopupsingle.hide();
    countVideos(-1);
}

void MagicBall::countVideos(int videos) {
    prefs_.add(keys::magicautoclickonce, videos);
    prefs_.add(keys::magicautoclick, videos);
}

void MagicBall::highlightStoreRow() {
    if (uses_.window.showing()) uses_.window.highlightRow(StoreWindow::watchAdRow);
}

void MagicBall::HandleShowResult(ShowResult result) {
    if (result == ShowResult::Failed) countVideos(-1);
    if (!uses_.ads.concludeVideo(result)) return;
    uses_.tasks.happened(Goal::Kind::Video);
    // Paying comes before resting, which may set the count back to 0 and so lose the step.
    pay(std::min(prefs_.get(keys::magicautoclickonce), lastStep));
    rest();
}

// A set flag turns a special step into cash: with magicmoneyterrotries set, step 2 pays its 10
// percent instead. Steps 5 to 8 always pay cash.
bool MagicBall::paysSpecial(int step) const {
    switch (step) {
    case autoClicker: return !prefs_.isSet(keys::magicautoclickActive) && !prefs_.isSet(keys::autoclickerlifeonce);
    case perSecondBoost: return !prefs_.isSet(keys::magicmoneyterrotries);
    case perTapBoost: return !prefs_.isSet(keys::magicmoneyperclick);
    case doubledBalance: return !prefs_.isSet(keys::magicdoublebalanceAD);
    default: return false;
    }
}

Amount MagicBall::cashReward(int step) const {
    return percentOf(uses_.wallet.money(), cashPercents.at(step - 1));
}

void MagicBall::pay(int step) {
    if (step < 1) return;
    if (paysSpecial(step)) {
        paySpecial(static_cast<Special>(step));
        return;
    }
    // It counts towards raids, but not towards the next level.
    const Amount cash = cashReward(step);
    // The amount is fixed before the grant, since it is a share of the money held: 10 percent of
    // 1000 is 100, but worked out after the grant it would come to 110.
    uses_.wallet.grant(cash);
    prefs_.add(keys::FBIscore, cash);
    view_.watchAdpopup.show();
    view_.watchAdpopupLabel.setText("you earned =W " + shortAmount(cash));
}

void MagicBall::paySpecial(Special special) {
    const Countdowns& countdowns = uses_.countdowns;
    switch (special) {
    case autoClicker:
        countdowns.cdt5.beginWithFlag();
        view_.autoclickerPopUpAuto.show();
        break;
    case perSecondBoost:
        countdowns.cdt6.beginWithFlag();
        countdowns.cdt8.beginWithFlag();
        uses_.income.commonlabelterritoryvalues();
        view_.watchAdpopupperSec.show();
        break;
    case perTapBoost:
        countdowns.cdt7.beginWithFlag();
        countdowns.cdt9.beginWithFlag();
        uses_.income.commonlabelterrotriesvalues();
        view_.watchAdpopupperClick.show();
        break;
    case doubledBalance:
        countdowns.cdt10.beginWithFlag();
        uses_.wallet.doubleMoney();
        view_.watchAdpopupdoubleBalance.show();
        break;
    }
}

void MagicBall::rest() {
    // Below eight counted videos the pause is cdt1. The eighth begins cdt3 instead and returns
    // both counts to 0, so that step 1 comes next.
    if (prefs_.get(keys::magicautoclick) < lastStep) {
        uses_.countdowns.cdt1.beginWithFlag();
        return;
    }
    uses_.countdowns.cdt3.beginWithFlag();
    prefs_.set(keys::magicautoclick, 0);
    prefs_.set(keys::magicautoclickonce, 0);
}

} // namespace game
