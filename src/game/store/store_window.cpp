/*
 * Shows the store window and its three pages, and keeps a badge for money bands newly reached.
 * StoreClick goes through the panel guard, while StorePopUPClick and showUnlockAllOffer show the
 * window directly. Selecting the store page also refreshes the pack labels from the current score,
 * and checkBadge and acknowledgeBadge between them move each band's saved state forward.
 */
#include "game/store/store_window.h"

#include "engine/tween.h"
#include "game/core/countdowns.h"
#include "game/core/keys.h"
#include "game/core/money_bands.h"

namespace game {
namespace {

constexpr int badgeCount = 7;
// Saved as 0, 1 and 2, so the order must not change. A band only moves forward, which is why it
// announces itself once.
enum Badge { unlit, lit, seen };

constexpr float unlockAllOffset = 558.23F;

} // namespace

namespace keys {
const IntKeys firsttime{"firsttime", 1, badgeCount}; // The badge of each money band.
} // namespace keys

StoreWindow::StoreWindow(const Context& context, const PanelGuard& guard) : Feature(context), guard_(guard) {
    bind("StoreClick", &StoreWindow::StoreClick);
    bind("StoreTabClick", &StoreWindow::StoreTabClick);
    bind("StorePopUPClick", &StoreWindow::StorePopUPClick);
    bind("StoreClose", &StoreWindow::StoreClose);
    bindClose("StorePopUPClose", scene_.get("storePopUp"));
    bindClose("storeNofificationIconPopupClose", view_.storeNofificationIconPopup);
}

bool StoreWindow::open() {
    if (guard_.blocksOpeners()) return false;
    view_.store.show();
    return true;
}

void StoreWindow::showPage(Page page) {
    showOnly(view_.pages, page);
    // Page values index the node lists, so those must keep the enum's order.
    for (const Page tab : {storePage, settingsPage, leaderboardPage}) {
        showEither(tab == page, *view_.selectedTabs[tab], *view_.otherTabs[tab]);
    }
    if (page == storePage) return;
    view_.Soundon.hide();
    view_.Soundoff.show();
}

void StoreWindow::StoreClick() {
    if (!open()) return;
    StoreTabClick();
    acknowledgeBadge();
}

void StoreWindow::StoreTabClick() {
    showPage(storePage);
    showEither(magicBallRests(prefs_), view_.storeWatchAdActiveDeactive, view_.storeWatchAdActive);
    refreshPackLabels();
}

void StoreWindow::refreshPackLabels() {

    // Without a band the labels keep their former text.
    const auto band = moneyBand(prefs_.get(keys::gamescore));
    if (!band) return;
    view_.storeCashBoost.setText(packLabel(Pack::Cash, *band));
    view_.storeExtraBoost.setText(packLabel(Pack::Extra, *band));
    view_.storeCrazyBoost.setText(packLabel(Pack::Crazy, *band));
    view_.storeSuperCrazyBoost.setText(packLabel(Pack::SuperCrazy, *band));
}

void StoreWindow::StorePopUPClick() {
    view_.store.show();
    StoreTabClick();
    hideAll(view_.shortOfMoney);
}

void StoreWindow::showUnlockAllOffer() {
    view_.store.show();
    StoreTabClick();
    view_.storeList.scrollTo(unlockAllOffset);
}

void StoreWindow::StoreClose() {
    // On its own, hide leaves the centring of the players' row as it was.
    hide();
    view_.playersRow.setCentring(true);
}

void StoreWindow::checkBadge() {
    // No band counts as band 1, which lights nothing. Money in band 3 lights its badge once; a
    // later check finds it lit or seen and stops.
    const int band = moneyBand(prefs_.get(keys::gamescore)).value_or(1);
    if (band == 1 || prefs_.get(keys::firsttime[band]) != unlit) return;
    view_.storeNofificationIcon.show();
    prefs_.set(keys::firsttime[band], lit);
}

// One band to each opening, the highest first.
void StoreWindow::acknowledgeBadge() {
    // With bands 2 and 4 lit, this opening marks 4 as seen and the next marks 2.
    for (int band = badgeCount; band >= 1; --band) {
        if (prefs_.get(keys::firsttime[band]) != lit) continue;
        view_.storeNofificationIcon.hide();
        view_.storeNofificationIconPopup.show();
        prefs_.set(keys::firsttime[band], seen);
        return;
    }
}

void StoreTweenScale(Node& myObject, float start, float end) {
    myObject.attach<engine::Tween>(engine::Tween::Plan{engine::Tween::Property::Scale, start, end, 55ms});
}

} // namespace game
