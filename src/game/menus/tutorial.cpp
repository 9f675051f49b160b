/*
 * Leads a new player through a chain of screens in which closing one opens the next: the opening
 * screen, the hand on the packet, tutorial1 and tutorial2, after which didtutorialfinish is saved.
 * replay() enters the chain at tutorial1 and sets tutorialPopUpClick, which lets tutoria3 follow
 * if operationsunlock is set too.
 */
#include "game/menus/tutorial.h"

#include "game/core/keys.h"

namespace game {
namespace keys {
const IntKey tutorialHand{"tutorialHand"};             // The hand has been passed.
const IntKey tutorialPopUpClick{"tutorialPopUpClick"}; // The tutorial is being replayed.
} // namespace keys

Tutorial::Tutorial(const Context& context) : Feature(context) {
    bind("tutorialCloseClick", &Tutorial::tutorialCloseClick);
    bind("tutorial1CloseClick", &Tutorial::tutorial1CloseClick);
    bind("tutorial2CloseClick", &Tutorial::tutorial2CloseClick);
    bind("tutoria3CloseClick", &Tutorial::tutoria3CloseClick);
}

void Tutorial::showFirstScreen() {
    showEither(prefs_.get(keys::didtutorialfinish) == 0, view_.tutorial, view_.bottom);
    view_.mainMenu.show();
    view_.weedpacket.show();
}

void Tutorial::wipeIfAbandoned() {
    // Without the wipe such a player would be stuck: a tutorialHand of 1 makes passHandWhenDue()
    // return at once, so tutorial1 would not open again to lead on to the end.
    if (prefs_.isSet(keys::tutorialHand) && prefs_.get(keys::didtutorialfinish) == 0) prefs_.deleteAll();
}

void Tutorial::tutorialCloseClick() {
    view_.tutorial.hide();
    view_.mainMenu.show();
    view_.weedpacket.show();
    view_.bottom.hide();
    view_.tutorialHand.show();
}

void Tutorial::passHandWhenDue() {
    // Money of exactly 2 is still too little.
    if (prefs_.get(keys::tutorialHand) != 0 || prefs_.get(keys::gamescore) <= 2) return;
    view_.tutorialHand.hide();
    prefs_.set(keys::tutorialHand, 1);
    view_.tutorial1.show();
}

void Tutorial::tutorial1CloseClick() {
    view_.tutorial1.hide();
    view_.tutorial2.show();
}

void Tutorial::tutorial2CloseClick() {
    view_.bottom.show();
    view_.tutorial2.hide();
    if (prefs_.isSet(keys::tutorialPopUpClick) && prefs_.isSet(keys::operationsunlock)) view_.tutoria3.show();
    prefs_.set(keys::didtutorialfinish, 1);
}

void Tutorial::tutoria3CloseClick() {
    view_.tutoria3.hide();
    prefs_.set(keys::tutorialPopUpClick, 0);
}

void Tutorial::replay() {
    view_.tutorial1.show();
    prefs_.set(keys::tutorialPopUpClick, 1);
}

} // namespace game
