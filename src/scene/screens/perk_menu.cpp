/*
 * Builds the perk sheet: a row for each perk, and the question that asks before one is bought. A
 * perk's number ties everything together, as it picks the look, the saved level, the price, the
 * handler and the numbered node names. The rows' highlights are shared state, since the question
 * reads them to know which perk was pressed. Rows must therefore be built before the question.
 */
#include "game/prestige/perks.h"
#include "scene/screens/screens.h"
#include "scene/widgets/bar.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/dialog.h"
#include "scene/widgets/list_row.h"
#include "scene/widgets/sheet.h"

#include <fmt/core.h>

#include <algorithm>

namespace scene {
namespace {

namespace keys = game::keys;

struct PerkLook {
    const char* picture;
    const char* name;
    const char* effect; ///< With a field for the percent.

    // The text is a run-time value, so fmt can't check it while compiling, and a malformed field
    // would throw here. With a step of 10 percent, level 3 of the first perk would read "+30% cash
    // per click".
    std::string effectAt(int level) const {
        return fmt::format(fmt::runtime(effect), level * game::perk::percentPerLevel);
    }
};

// The order must match the rules' numbering, since the index here also reads the saved levels and
// prices.
constexpr std::array<PerkLook, game::perkCount> perkLooks{{
    {"perks/boss", "Friends with the Boss", "+{}% cash per click"},
    {"perks/farmers", "Bud Farmers Club", "+{}% on a harvest"},
    {"perks/legalization", "Weed Legalization", "cash in the farm grows {}% per hour of play"},
    {"perks/demand", "High Demand", "+{}% cash per second"},
    {"perks/gangs", "In with the Gangs", "{}% off cities"},
    {"perks/girl", "Power of the Boss's Girl", "{}% off dealers"},
    {"perks/government", "Friends in Government", "{}% off grow places"},
}};

constexpr float rowHeight = 166;

void addPerkRow(Node& content, int which, const engine::Prefs& prefs) {
    // Read from prefs at every call, not stored, so it follows a purchase. prefs is held by
    // reference and must outlive the rows.
    const auto maxed = [&prefs, which] { return prefs.get(keys::bongBarValue[which]) >= game::perk::topLevel; };
    const PerkLook& look = perkLooks[which];
    ListRow row(ListRow::slot(content, which, rowHeight));
    row.picture(look.picture);
    row.line(look.name, theme::strong, 54);
    row.line("Each level: " + look.effectAt(1), theme::note, 3, 2);

    Node& progress = row.middle(-50, 28);
    // The full bar is worth all levels, so one level fills barPerLevel of it.
    auto& bar = progress.add<Bar>(progress.size(), game::Perks::barPerLevel * game::perk::topLevel, theme::blue);
    bar.fillWidth(0, 104);
    bar.level().named("PrestigeBar", which);
    text(progress, {}, theme::gain, 96).at(anchor::right, {-52, 0}).named("PrestigeLevelPercent", which);

    const PriceButton buy(row.end(), game::Perks::handlers[which], "icons/bong", [&prefs, which, maxed] {
        return !maxed() && prefs.get(keys::totalbongs) >= prefs.get(keys::bongPriceValue[which]);
    });
    buy.tag.named("PrestigepriceObjects", which);
    buy.price.named("PrestigePrice", which);
    showWhile(text(buy.button, "MAX", theme::action, 150).at({0, 4}), maxed);
    row.highlight().named("PrestigeTransperntBox", which);
}

void addQuestion(Node& layer, const engine::Prefs& prefs) {
    Dialog question(popup(layer, "bongmenupopup"), "Buy This Perk?", theme::blue);
    Node& about = question.row(310);
    for (int which = 0; const PerkLook& look : perkLooks) {
        Node& entry = about.add();
        picture(entry, look.picture, 160).at({0, 72});
        text(entry, look.name, theme::headline, Dialog::innerWidth).at({0, -44});
        // The number is copied before it goes up below, and look refers to an entry of the static
        // table, so both stay right after the loop.
        Label& effect = say(text(entry, {}, theme::body, Dialog::innerWidth, 2), [&prefs, &look, which] {
            // The level that the purchase would bring. With a top level of 5, level 0 gives 1 and
            // level 4 gives 5; at 5 the clamp to 4 keeps it at 5, so the text never promises a
            // sixth.
            const int next = std::clamp(prefs.get(keys::bongBarValue[which]), 0, game::perk::topLevel - 1) + 1;
            return fmt::format("Level {} of {}:\n{}", next, game::perk::topLevel, look.effectAt(next));
        });
        effect.at({0, -114});

        // The row that was pressed last has the highlight.
        const Node& highlight =
            layer.stage().directory().get(engine::Directory::element("PrestigeTransperntBox", which++));
        showWhile(entry, [&highlight] { return highlight.active(); });
    }
    question.figure("icons/bong").named("bongmenupicevalue");
    question.choices({{"BongMenuNoClick", "No", theme::blue}, {"BongMenuYesClick", "Yes, buy"}});
}

} // namespace

void addPerkMenu(Node& layer, const engine::Prefs& prefs) {
    Sheet sheet(layer, {"bongPrestiage", "Perks", "PersitageClose", 60, 52});
    sheet.showPurse("icons/bong").named("bongTotalValueLabel");
    text(sheet.strip(), {}, theme::action.coloured(theme::lime), 660).named("prestigelevelLabelflower");
    text(sheet.footer(), "Perks stay with you through every restart", theme::hint, 660);
    Node& content = Sheet::addList(sheet.well()).content();
    for (int which = 0; which < game::perkCount; ++which) addPerkRow(content, which, prefs);
    addQuestion(layer, prefs);
}

} // namespace scene
