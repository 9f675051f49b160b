/*
 * Runs a raid from a passed mark to its settlement. triggerWhenDue compares the earnings with the
 * marks and opens the panel; pickCard draws a card at random, and the red or green button settles
 * it, after which resolve clears the card. Two saved traces let resume pick up an unfinished raid:
 * trackfbi stands while a card is still to be picked, and a trackfbiCard key while the drawn card
 * is unsettled. fbiCardvalue_ holds the same card number in memory.
 */
#include "game/raids/raids.h"

#include "game/core/notation.h"

#include <fmt/core.h>

#include <array>

namespace game {
namespace keys {
const AmountKeys fbiride{"fbiride", 1, Raids::markCount};    // The marks.
const IntKeys fbi{"fbi", 1, Raids::markCount};               // That mark has had its raid in this run.
const IntKey trackfbi{"trackfbi"};                           // A raid waits for a card to be picked.
const IntKeys trackfbiCard{"trackfbi", 1, Raids::cardCount}; // That card is on show.
const IntKey wildcards{"wildcards"};
} // namespace keys

namespace {

/// A mark is a number from `low` up to, but not, `high`, followed by zeros.
struct MarkRange {
    int low;
    int high;
    int zeros;
};

// The first mark is one of 280 to 319 times 10^15. The entries rise, and their position is the
// mark's number less one.
constexpr std::array<MarkRange, Raids::markCount> markRanges{{
    {280, 320, 15},
    {120, 130, 18},
    {990, 1000, 21},
    {7500, 8000, 24},
    {900, 1000, 30},
}};

struct Card {
    enum Outcome { penalty, bonus, freedom };

    Outcome outcome;
    int percent = 0;   ///< Of the player's money.
    int wildcards = 0; ///< That pay a penalty instead.
};

// The position gives the card's number, which is saved, so reordering would change the card an
// open raid comes back to.
constexpr std::array<Card, Raids::cardCount> cards{{
    {Card::penalty, 70, 5},
    {Card::bonus, 25},
    {Card::freedom},
    {Card::penalty, 20, 2},
    {Card::penalty, 40, 3},
}};

} // namespace

Raids::Raids(const Context& context, Wallet& wallet) : Feature(context), wallet_(wallet) {
    for (int card = 1; card <= cardCount; ++card) bind(fmt::format("fbicard{}click", card), &Raids::pickCard);
    bind("fbicardRedBtnclick", &Raids::fbicardRedBtnclick);
    bind("fbicardGreenBtnclick", &Raids::fbicardGreenBtnclick);
    // Visiting the shop changes only the step. The card stays in play and can be settled after
    // going back.
    bind("fbicardwildCardclick", [this] { showOnly(view_.steps, shopStep); });
    bind("fbicardgobackclick", [this] { showOnly(view_.steps, cardStep); });
    bindClose("FBIwaitPopUpClick", view_.FBIwaitPopUp);

    const auto bindOkay = [this](std::string_view handler, Node& result) {
        bind(handler, [this, &result] { hideAll({&view_.fbi, &result}); });
    };
    bindOkay("RedOkayClick", view_.fbiRed);
    bindOkay("greenOkayClick", view_.fbiGreen);
    bindOkay("greenOkayClaimClick", view_.fbiclaimReward);
}

void Raids::drawMarks() {
    for (int mark = 1; const MarkRange& range : markRanges) {
        prefs_.set(keys::fbiride[mark++], stage_.random().range(range.low, range.high) * powerOfTen(range.zeros));
    }
}

void Raids::reset() {
    drawMarks();
    prefs_.fill(keys::fbi, 0);
}

void Raids::forgetEarnings() {
    prefs_.set(keys::FBIscore, 0);
}

// Several marks passed together make one raid.
void Raids::triggerWhenDue() {
    // No mark is spent while this is set, so a passed mark still opens its raid once it is zero
    // again.
    if (prefs_.get(keys::noFbiOnpurchase) != 0) return;
    for (int mark = 1; mark <= markCount; ++mark) {
        if (prefs_.get(keys::fbi[mark]) != 0 || prefs_.get(keys::FBIscore) < prefs_.get(keys::fbiride[mark])) continue;
        openOnCards();
        // Earnings of 2 × 10^20 are past marks 1 and 2, so both are spent on the one raid.
        prefs_.set(keys::fbi[mark], 1);
        prefs_.set(keys::trackfbi, 1);
    }
}

void Raids::resume() {
    if (prefs_.isSet(keys::trackfbi)) openOnCards();
    for (int card = 1; card <= cardCount; ++card) {
        if (!prefs_.isSet(keys::trackfbiCard[card])) continue;
        view_.fbi.show();
        CommonFbiClicks(card);
    }
}

void Raids::tempFBI() {
    openOnCards();
    // openOnCards turns the five cards to pick from; the sixth picture, the drawn card, is turned
    // here.
    view_.fbicards.back()->setPicture(faceDown);
}

void Raids::openOnCards() {
    view_.fbi.show();
    showOnly(view_.steps, pickStep);
    view_.FBIwaitPopUp.show();
    for (int card = 0; card < cardCount; ++card) view_.fbicards[card]->setPicture(faceDown);
}

// Which card the player pressed makes no difference.
void Raids::pickCard() {
    CommonFbiClicks(stage_.random().range(1, cardCount + 1));
    // Cleared after the card's own key is set, so the raid is on record throughout.
    prefs_.set(keys::trackfbi, 0);
}

void Raids::CommonFbiClicks(int number) {
    fbiCardvalue_ = number;
    showOnly(view_.steps, cardStep);
    view_.fbicards[number - 1]->setPicture(std::to_string(number));
    view_.fbicards.back()->setPicture(std::to_string(number));

    const Card& card = cards[number - 1];
    const std::string share = shortAmount(percentOf(wallet_.money(), card.percent));
    view_.fbiRedBtn.setActive(card.outcome == Card::penalty);
    view_.fbiGreenBtn.show();
    view_.redLabel.setText(card.outcome == Card::freedom ? "pay Penalty  " : "Pay Penalty  " + share);
    switch (card.outcome) {
    case Card::penalty: view_.greenLabel.setText(fmt::format("Pay {} x Wildcard", card.wildcards)); break;
    case Card::freedom: view_.greenLabel.setText("You Are Free to Go"); break;
    case Card::bonus:
        view_.greenLabel.setText(fmt::format("+{}% =w{}", card.percent, share));
        view_.fbiclaimRewardlabel.setText(fmt::format("Claim {}% Bonus\n =W {}", card.percent, share));
        break;
    }
    refreshWildcards();
    prefs_.set(keys::trackfbiCard[number], 1);
}

// Both buttons work from the money as it is now, which may be more than their labels were made from.
void Raids::fbicardRedBtnclick() {
    // resolve empties this, so a second press cannot take the penalty again.
    if (!fbiCardvalue_) return;
    const Card& card = cards[*fbiCardvalue_ - 1];
    if (card.outcome != Card::penalty) return;
    wallet_.take(percentOf(wallet_.money(), card.percent));
    view_.fbiRed.show();
    resolve();
}

void Raids::fbicardGreenBtnclick() {
    if (!fbiCardvalue_) return;
    const Card& card = cards[*fbiCardvalue_ - 1];
    switch (card.outcome) {
    case Card::penalty:
        if (prefs_.get(keys::wildcards) < card.wildcards) {
            // The raid stays unresolved here: card 1 asks for 5 wildcards, and with 4 the player
            // is sent to the shop with the card still open.
            showOnly(view_.steps, shopStep);
            return;
        }
        addWildcards(-card.wildcards);
        view_.fbiGreen.show();
        break;
    case Card::bonus: {
        // Worked out once, before the grant changes the money: 25% of 1000 is 250, but of 1250 it
        // would be more.
        const Amount bonus = percentOf(wallet_.money(), card.percent);
        wallet_.grant(bonus);
        prefs_.add(keys::levelindicate, bonus);
        view_.fbiclaimReward.show();
        break;
    }
    // No result popup follows, so the panel closes at once.
    case Card::freedom: view_.fbi.hide(); break;
    }
    resolve();
}

void Raids::resolve() {
    prefs_.fill(keys::trackfbiCard, 0);
    fbiCardvalue_.reset();
}

void Raids::addWildcards(int count) {
    prefs_.add(keys::wildcards, count);
    refreshWildcards();
}

void Raids::refreshWildcards() {
    view_.wildcardLabel.setText(fmt::format("X {}", prefs_.get(keys::wildcards)));
}

} // namespace game
