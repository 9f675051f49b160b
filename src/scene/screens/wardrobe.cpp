/*
 * Builds the wardrobe, a sheet with one list of all the items, one list for each family, a tab for
 * each list and a footer with the packet. Every item gets two rows with the same handler, one in
 * the full list and one in its family's. The footer's texts follow the unlocked levels in the
 * prefs, which have to outlive the sheet.
 */
#include "game/customisation/wardrobe.h"

#include "scene/pictures.h"
#include "scene/screens/screens.h"
#include "scene/strains.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/list_row.h"
#include "scene/widgets/packet_look.h"
#include "scene/widgets/sheet.h"

#include <algorithm>

#include <fmt/core.h>

namespace scene {
namespace {

using game::Wardrobe;

constexpr float footerHeight = 204;

/// What the player calls each family.
constexpr std::array<std::string_view, game::family::count> familyCaptions{"Top", "Cover", "Body", "Weed"};
/// A strain says what its clicks do instead.
constexpr std::array<std::string_view, game::family::weed> familyRoles{"Seals the packet", "Wraps the packet",
                                                                       "Holds the goods"};

void addItemRow(Node& content, std::string_view list, int index, const game::Item& item) {
    // Names are put together from the list and the part, such as customAllPriceLabel. This keeps
    // an item's row in the full list apart from the one in its family's list.
    const auto array = [list](const char* part) { return fmt::format("custom{}{}", list, part); };
    ListRow row(ListRow::slot(content, index).add<Button>(std::string(item.handler), Vec2{}).fill(), 156);
    row.picture(pictureOf(item));
    row.line(item.name, theme::strong, 22);
    Node& unlockAt = row.line(fmt::format("Unlock at level {}", item.level), theme::gain.coloured(theme::blood), -20)
                         .fillWidth(42, 0);
    picture(unlockAt.named(array("UnlockAtLabel"), index), "icons/lock", 36).at(anchor::left, {-26, 0});
    // A strain's number counts from 1, so strain 1 takes strainLooks[0], and at() throws on a
    // number outside the table. The other families come before weed, which keeps them within
    // familyRoles.
    const std::string_view role =
        item.family == game::family::weed ? strainLooks.at(item.number - 1).effect : familyRoles[item.family];
    // The role and the unlock level share one line of the row, so the role shows only while the
    // level is hidden.
    showWhile(row.line(role, theme::note, -20), [&unlockAt] { return !unlockAt.active(); });

    Node& state = row.end();
    state.add<Sprite>("btn_Get", ListRow::buttonSize).named(array("PriceSprite"), index);
    text(state, "Get", theme::action, 160).at({0, 4}).named(array("PriceLabel"), index);
    row.highlight().named(array("TransperntBox"), index);
}

Node& addList(const Sheet& sheet, std::string_view name) {
    engine::ScrollList& list = Sheet::addList(sheet.well());
    list.named(fmt::format("customScroll{}", name));
    return list.content();
}

void addTabs(const Sheet& sheet) {
    constexpr int tabs = game::family::count + 1;
    // The rules place the marker in units of their own, which its parent brings onto the tabs.
    const Node& first = sheet.tabSlot(0, tabs);
    // If the first tab lies at -280 and the rules say -140, the scale is 2. The marker is made at
    // half size and so comes out as large as a tab, and the rail's offset cancels firstTab.y,
    // which puts the marker level with the tabs. firstTab.x can't be 0.
    const float scale = first.position().x / Wardrobe::firstTab.x;
    for (int tab = 0; tab < tabs; ++tab) sheet.tabSlot(tab, tabs).add<Box>(theme::dusky).fill();
    Node& rail = sheet.strip().add().at({0, -Wardrobe::firstTab.y * scale}).setScale(scale);
    rail.add<Box>(theme::yellow, first.size() * (1 / scale)).at(Wardrobe::firstTab).named("greenSprite");

    // The faces are added after the marker, in a loop of their own, so that it covers the plates
    // but not the captions. Tab 0 is the full list, which shifts the families by one. Handlers use
    // the family's name in the rules, not its caption.
    for (int tab = 0; tab < tabs; ++tab) {
        const std::string handler =
            fmt::format("CustomizeScroll{}Click", tab == 0 ? "All" : game::family::names[tab - 1]);
        Node& face = sheet.tabSlot(tab, tabs).add<Button>(handler, first.size());
        text(face, tab == 0 ? "All" : familyCaptions[tab - 1], theme::action, 120).at({0, 4});
    }
}

void addFooter(Node& footer, const engine::Prefs& prefs) {
    const auto unlocked = [&prefs](int level) { return prefs.isSet(game::keys::currentlevel[level]); };
    // The level of each item is passed to unlocked, so this holds once the level of every item is
    // set in the prefs.
    const auto allUnlocked = [unlocked] { return std::ranges::all_of(game::items, unlocked, &game::Item::level); };

    Node& stand = footer.add().at(anchor::left, {104, 0});
    rays(stand, 250, theme::gold);
    // The scale makes the packet exactly as high as the footer, whatever its own size is.
    addPacketReflection(stand.add().setScale(footerHeight / packetSize.y).keepSharp());

    Node& side = footer.add().fillWidth(212, 0).fillHeight();
    sayEither(text(side, {}, theme::action, 0), allUnlocked, "Every look is unlocked!", "Level up for new looks!")
        .at({0, 68})
        .fillWidth();
    Node& offer = side.add<Box>(theme::well, Vec2{0, 124}).at({0, -34}).fillWidth();
    sayEither(
        text(offer, {}, theme::hint, 440, 2), [unlocked] { return std::ranges::all_of(game::videoLadder, unlocked); },
        "Mix and match: click a look to wear it", "Once an hour, a video unlocks some of them early");
    // The buttons all fill the same box, over the hint, and start hidden. No more than one step
    // should be shown at a time.
    for (int step = 0; step < game::ladderSteps; ++step) {
        const std::string caption = fmt::format("Unlock level {} looks", game::videoLadder[step]);
        Node& video = pictureButton(offer, "CustomizeVideoClick", "icons/video", caption, theme::purple, {});
        video.fill().named("customizeShowAdObjects", step).hide();
    }
}

} // namespace

void addWardrobe(Node& layer, const engine::Prefs& prefs) {
    const Sheet sheet(layer, {"customization", "Your Packet", "CustomizeClose", footerHeight});
    addTabs(sheet);

    Node& all = addList(sheet, "All");
    std::vector<Node*> families;
    families.reserve(game::family::count);
    for (const std::string_view name : game::family::names) families.push_back(&addList(sheet, name));
    // Rows of the full list follow the order of the table, while those of a family go by the
    // item's number. Numbers have to run from 1 without gaps or repeats within a family, or rows
    // would leave holes or share a place.
    for (int index = 0; const game::Item& item : game::items) {
        addItemRow(all, "All", index++, item);
        addItemRow(*families[item.family], game::family::names[item.family], item.number - 1, item);
    }
    addFooter(sheet.footer(), prefs);
}

} // namespace scene
