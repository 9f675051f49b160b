#include "game/prestige/perks.h"
#include "scene/screens/screens.h"
#include "scene/widgets/bar.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/dialog.h"
#include "scene/widgets/list_row.h"
#include "scene/widgets/sheet.h"

namespace scene {
namespace {

namespace keys = game::keys;

struct PerkLook {
    const char* picture;
    const char* name;
    const char* words;
};

constexpr std::array<PerkLook, game::perkCount> perkLooks{{
    {"perks/boss", "Friends with the Boss", "More money per click"},
    {"perks/farmers", "Bud Farmers Club", "Bigger farm collections"},
    {"perks/legalization", "Weed Legalization", "Stored weed grows hourly"},
    {"perks/demand", "High Demand", "More money per second"},
    {"perks/gangs", "In with the Gangs", "Cheaper cities"},
    {"perks/girl", "Power of the Boss's Girl", "Cheaper dealers"},
    {"perks/government", "Friends in Government", "Cheaper grow places"},
}};

void addPerkRow(Node& content, int which, const engine::Prefs& prefs) {
    const auto maxed = [&prefs, which] { return prefs.get(keys::bongBarValue[which]) >= game::perk::topLevel; };
    const PerkLook& look = perkLooks[which];
    ListRow row(ListRow::slot(content, which));
    row.picture(look.picture);
    row.line(look.name, theme::strong, 37);
    row.line(look.words, theme::note, 4);

    Node& progress = row.middle(-33, 28);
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

} // namespace

void addPerkMenu(Node& layer, const engine::Prefs& prefs) {
    Sheet sheet(layer, {"bongPrestiage", "Bong Perks", "PersitageClose", 60, 52});
    sheet.showPurse("icons/bong").named("bongTotalValueLabel");
    text(sheet.strip(), {}, theme::action.coloured(theme::lime), 660).named("prestigelevelLabelflower");
    text(sheet.footer(), "Perks stay with you through every restart", theme::hint, 660);
    Node& content = Sheet::addList(sheet.well()).content();
    for (int which = 0; which < game::perkCount; ++which) addPerkRow(content, which, prefs);

    Dialog confirm(popup(layer, "bongmenupopup"), "Buy This Perk?", theme::blue);
    confirm.text("Its next level costs", 1);
    confirm.figure("icons/bong").named("bongmenupicevalue");
    confirm.choices({{"BongMenuNoClick", "No", theme::red}, {"BongMenuYesClick", "Yes"}});
}

} // namespace scene
