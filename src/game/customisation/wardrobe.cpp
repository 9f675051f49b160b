/*
 * Runs the dressing panel: it works out each item's state from saved keys, draws the lists and
 * puts the worn items on the packet. Nothing caches a state, so a list is right only as of its
 * last drawing, and code that changes a key must redraw what depends on it. Opening the panel or
 * its first tab redraws the full list, a family tab redraws its own list, and a tap updates both.
 */
#include "game/customisation/wardrobe.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace keys {
// Indexed by family and then by item number from 1, so the order must follow family::Index.
const std::array<IntKeys, family::count> worn{
    IntKeys{"toppart", 1, family::sizes[family::top]},
    IntKeys{"middlepart", 1, family::sizes[family::middle]},
    IntKeys{"bodypart", 1, family::sizes[family::body]},
    weedpart,
};
const std::array<IntKeys, family::count> taken{
    IntKeys{"getTop", 1, family::sizes[family::top]},
    IntKeys{"getmiddle", 1, family::sizes[family::middle]},
    IntKeys{"getbody", 1, family::sizes[family::body]},
    IntKeys{"getweed", 1, family::sizes[family::weed]},
};
} // namespace keys

using State = ItemList::State;

namespace {

// The tests go from level to taken to worn, and the first that fails decides. A worn item whose
// level key is cleared therefore reads Locked, and its other keys come back into force once the
// level is set again.
State stateOf(const engine::Prefs& prefs, const Item& item) {
    if (!prefs.isSet(keys::currentlevel[item.level])) return State::Locked;
    if (!prefs.isSet(keys::taken[item.family][item.number])) return State::New;
    return prefs.isSet(keys::worn[item.family][item.number]) ? State::Worn : State::Taken;
}

} // namespace

bool hasNewItems(const engine::Prefs& prefs) {
    return std::ranges::any_of(items, [&prefs](const Item& item) { return stateOf(prefs, item) == State::New; });
}

Wardrobe::Wardrobe(const Context& context, const Uses& uses) : Feature(context), uses_(uses) {
    for (const family::Index which : {family::top, family::middle, family::body, family::weed}) {
        // Lists are appended in enum order because families_ is later indexed by family.
        families_.emplace_back(scene_, family::names[which], family::sizes[which]);
        bind(fmt::format("CustomizeScroll{}Click", family::names[which]), [this, which] { showFamilyTab(which); });
    }
    // The row is captured by value, as the handler runs long after the loop has ended.
    for (int row = 0; row < itemCount; ++row) bind(items[row].handler, [this, row] { tapItem(row); });
    bind("CustomizeClick", &Wardrobe::CustomizeClick);
    bind("CustomizeScrollAllClick", &Wardrobe::showAllTab);
    bindClose("CustomizeClose", view_.customization);
}

// Writes keys only and draws nothing. Both keys are needed, since an item that is worn but not
// taken would read New.
void Wardrobe::seed() {
    for (int which = 0; which < family::count; ++which) {
        prefs_.set(keys::worn[which][1], 1);
        prefs_.set(keys::taken[which][1], 1);
    }
}

void Wardrobe::CustomizeCommonAll() {
    for (int row = 0; row < itemCount; ++row) {
        const State state = stateOf(prefs_, items[row]);
        all_.drawRow(row, state);
        // The packet is dressed as a by-product of drawing, so a changed item shows on it only
        // after this loop has run.
        if (state == State::Worn) applyLook(items[row]);
    }
}

void Wardrobe::applyLook(const Item& item) {
    switch (item.family) {
    case family::top: showOnly(view_.tops, item.element); break;
    case family::middle: view_.middle.setPicture(item.resource); break;
    case family::body: view_.body.setPicture(item.resource); break;
    case family::weed: showOnly(view_.weed, item.element); break;
    }
}

void Wardrobe::CustomizeClick() {
    if (uses_.guard.blocksOpeners()) return;
    view_.customization.show();
    showAllTab();
    uses_.videos.refreshButtons();
}

// The list is drawn first, so the new items read "Get" until it is drawn again.
void Wardrobe::presentNewItems() {
    view_.customization.show();
    showAllTab();
    for (const Item& item : items) {
        // Locked items are passed over, so they still count as new when their level comes.
        if (stateOf(prefs_, item) == State::New) prefs_.set(keys::taken[item.family][item.number], 1);
    }
    uses_.videos.refreshButtons();
}

void Wardrobe::unlockAll() {
    // Has to precede the refresh, which then finds every ladder step reached and leaves all video
    // buttons hidden.
    prefs_.fill(keys::currentlevel, 1);
    uses_.videos.refreshButtons();
    prefs_.set(keys::dontreset, 1);
    uses_.levelReward.setTitle("Unlocked All Accessories");
    uses_.levelReward.commonClaimReward();
}

void Wardrobe::showAllTab() {
    selectTab(0);
    CustomizeCommonAll();
}

void Wardrobe::showFamilyTab(family::Index which) {
    selectTab(which + 1);
    for (const Item& item : items) {
        // The table mixes the families, so the row comes from the item's number and not from the
        // loop.
        if (item.family == which) families_[which].drawRow(item.number - 1, stateOf(prefs_, item));
    }
}

// Tab 0 is the list of all items and tabs 1 to 4 are the families. The marker moves 152 per tab
// from -304, so tab 2 puts it at 0 and tab 4 at 304.
void Wardrobe::selectTab(int tab) {
    all_.page().setActive(tab == 0);
    for (int which = 0; which < family::count; ++which) families_[which].page().setActive(tab == which + 1);
    view_.greenSprite.at(firstTab + engine::Vec2{tabSpacing * static_cast<float>(tab), 0});
}

void Wardrobe::tapItem(int row) {
    const Item& item = items[row];
    if (stateOf(prefs_, item) == State::Locked) {
        view_.customization.hide();
        uses_.store.showUnlockAllOffer();
    } else {
        equip(item);
        // equip() redraws only the family's list; this brings the full list up to date and changes
        // the packet's look.
        CustomizeCommonAll();
        showOnly(all_.highlights(), row);
    }

    // The tasks count a tap on a locked body too.
    if (item.handler == "PaperBodyClick") uses_.tasks.happened(Goal::Kind::PaperBody);
    if (item.family == family::body) uses_.tasks.bodyTapped();
}

// Makes the item the only worn one of its family. Going from top 2 to top 5 clears key 2 and draws
// its row as Taken, then sets key 5 and draws it as Worn.
void Wardrobe::equip(const Item& item) {
    const engine::IntKeys& worn = keys::worn[item.family];
    const ItemList& list = families_[item.family];
    for (int number = 1; number <= family::sizes[item.family]; ++number) {
        const bool chosen = number == item.number;
        // Rows that are neither chosen nor worn are left alone; drawing them as Taken would be
        // wrong for locked and new items.
        if (!chosen && !prefs_.isSet(worn[number])) continue;
        prefs_.set(worn[number], chosen ? 1 : 0);
        list.drawRow(number - 1, chosen ? State::Worn : State::Taken);
        list.highlights()[number - 1]->setActive(chosen);
    }
    // Must be set before the full list is redrawn, or stateOf() would still call the item New and
    // not put it on the packet.
    prefs_.set(keys::taken[item.family][item.number], 1);
}

} // namespace game
