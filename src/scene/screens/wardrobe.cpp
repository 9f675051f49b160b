#include "game/customisation/wardrobe.h"

#include "scene/pictures.h"
#include "scene/screens/screens.h"
#include "scene/widgets/list_row.h"
#include "scene/widgets/sheet.h"

#include <fmt/core.h>

namespace scene {
namespace {

using game::Wardrobe;

/// What the player calls each family.
constexpr std::array<std::string_view, game::family::count> familyCaptions{"Top", "Cover", "Body", "Weed"};

void addItemRow(Node& content, std::string_view list, int index, const game::Item& item) {
    const auto array = [list](const char* part) { return fmt::format("custom{}{}", list, part); };
    ListRow row(ListRow::slot(content, index), 156);
    row.picture(pictureOf(item));
    row.line(item.name, theme::strong, 35);
    row.line(fmt::format("{} for level {}", familyCaptions[item.family], item.level), theme::note, 1);
    row.line(fmt::format("Unlock at level {}", item.level), theme::gain.coloured(theme::blood), -32)
        .named(array("UnlockAtLabel"), index);

    auto& state = row.end().add<Button>(std::string(item.handler), ListRow::buttonSize);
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
    const float scale = first.position().x / Wardrobe::firstTab.x;
    for (int tab = 0; tab < tabs; ++tab) sheet.tabSlot(tab, tabs).add<Box>(theme::dusky).fill();
    Node& rail = sheet.strip().add().at({0, -Wardrobe::firstTab.y * scale}).setScale(scale);
    rail.add<Box>(theme::yellow, first.size() * (1 / scale)).at(Wardrobe::firstTab).named("greenSprite");

    for (int tab = 0; tab < tabs; ++tab) {
        const std::string handler =
            fmt::format("CustomizeScroll{}Click", tab == 0 ? "All" : game::family::names[tab - 1]);
        Node& face = sheet.tabSlot(tab, tabs).add<Button>(handler, first.size());
        text(face, tab == 0 ? "All" : familyCaptions[tab - 1], theme::action, 120).at({0, 4});
    }
}

} // namespace

void addWardrobe(Node& layer) {
    const Sheet sheet(layer, {"customization", "Your Packet", "CustomizeClose", theme::touch});
    addTabs(sheet);

    Node& all = addList(sheet, "All");
    std::vector<Node*> families;
    families.reserve(game::family::count);
    for (const std::string_view name : game::family::names) families.push_back(&addList(sheet, name));
    for (int index = 0; const game::Item& item : game::items) {
        addItemRow(all, "All", index++, item);
        addItemRow(*families[item.family], game::family::names[item.family], item.number - 1, item);
    }

    text(sheet.footer(), "Level up for new looks. Once an hour, a video unlocks the next ones early.", theme::hint, 600,
         2);
    for (int step = 0; step < game::ladderSteps; ++step) {
        pictureButton(sheet.footer(), "CustomizeVideoClick", "icons/video",
                      fmt::format("Watch to unlock level {} items", game::videoLadder[step]), theme::purple, {})
            .fill()
            .named("customizeShowAdObjects", step)
            .hide();
    }
}

} // namespace scene
