/*
 * Builds the main screen: the level and cash display at the top, the bar with its dock of icons at
 * the bottom, the icons up both sides and the strip of test buttons. Each icon is a button inside
 * a holder; the holder has the icon's name and place, and the button is returned for a badge, a
 * throb or a name of its own. The helpers only lay things out and name them, and labels without
 * words are filled by name.
 */
#include "game/core/level_table.h"
#include "game/menus/test_tools.h"
#include "scene/screens/main_icons.h"
#include "scene/screens/screens.h"
#include "scene/widgets/bar.h"
#include "scene/widgets/behaviours.h"

#include <algorithm>

namespace scene {
namespace {

Node& roundButton(Node& parent, const char* handler, std::string_view icon, std::string_view caption) {
    return dressIcon(parent.add<Button>(handler, iconSize), icon, caption);
}

/// Returns the button, inside a holder that carries the icon's name and place.
Node& addIcon(Node& frame, const MainIcon& icon) {
    Node& holder = frame.add().at(icon.corner, icon.position).named(icon.name);
    return roundButton(holder, icon.handler, icon.picture, icon.caption);
}

void addDisplay(Node& menu) {
    Node& top = menu.add().at(anchor::top, {});
    auto& bar = top.add<Bar>(Vec2{400, 44}, game::fullLevelBar);
    bar.at({26, -54});
    bar.level().named("levelIndicator");
    text(bar, "LEVEL", theme::caption.aligned(TextStyle::Align::Left), 200).at({-56, 0});
    Node& star = picture(top, "icons/star", 100).at({-190, -52});
    text(star, {}, theme::action, 62).at({0, -5}).named("gameLevelLabel");

    text(top, {}, theme::figure, 490).at({0, -144}).named("gameScoreLabel");
    Node& income = top.add<Box>(theme::chip, Vec2{440, 52}).at({0, -218});
    text(income, {}, theme::strong.coloured(theme::lime), 410).named("territoryLabel");
}

// All of this is hidden until the tutorial has introduced it.
void addBottom(Node& menu) {
    // With a corner radius r, the box below is 172 + r high and centred (172 - r) / 2 above the
    // edge. So it runs from r below the screen to exactly 172 above its foot.
    Node& bottom = menu.add().fill().named("bottom");
    // It reaches past three edges, so that only its top shows.
    bottom.add<Box>(theme::framed(theme::leaf, theme::forest), Vec2{0, dockHeight + theme::radius})
        .at(anchor::bottom, {0, (dockHeight - theme::radius) / 2})
        .fillWidth(-theme::radius, -theme::radius)
        .takePresses();
    Node& frame = MainIcon::dock(bottom);
    for (const MainIcon& each : {icon::wardrobe, icon::dealers, icon::growPlaces, icon::cities, icon::prestige}) {
        addIcon(frame, each);
    }
    // The store is left out of the loop because its button gets a badge, and the name here goes to
    // the badge, not to the button.
    badge(addIcon(frame, icon::store)).named("storeNofificationIcon");

    // These two hang on the bottom node itself, so they hide with it but are not scaled with the
    // dock.
    roundButton(bottom, "RankingClick", "icons/settings", "Settings").at(anchor::topLeft, {70, -84});
    roundButton(bottom, "MenuClick", "icons/upgrades", "Upgrade").at(anchor::topRight, {-70, -84});
}

void addClockBadge(Node& frame) {
    Node& clock = frame.add().at(anchor::bottomLeft, {70, 802}).named("autoclickertime").hide();
    picture(clock, "icons/clock", 116);
    picture(clock, "icons/clock_hand", 116).named("clockmovement");
    text(clock, "Auto", theme::caption, 126).at({0, -66});
    Sprite& mark = picture(clock, "effects/burst", 76);
    mark.setTint(theme::gold);
    // The mark is hidden separately from the clock and holds the "2x" as its child, so the clock
    // can show without either.
    text(mark.at({-28, -38}).named("Label2xTimerImage").hide(), "2x", theme::caption, 50);
}

void addLifetimeSwitch(Node& frame) {
    // Both buttons lie on the same spot under separate names, so only one of them should be active
    // at a time.
    Node& holder = frame.add().at(anchor::bottomRight, {-70, 650}).named("autoClickLife");
    Node& on = roundButton(holder, "autoClickerOnClick", "icons/auto_forever", "Auto on").named("autoClickLifeOn");
    picture(on, "icons/check", 40).at({40, 52});
    roundButton(holder, "autoClickerOffClick", "icons/auto_forever", "Auto off").named("autoClickLifeOff");
}

void addSideIcons(Node& menu) {
    Node& frame = MainIcon::frame(menu);
    // Three nodes, three names: the holder is farmIconIcon, the button farmIcon and the badge
    // farmNotification.
    badge(addIcon(frame, icon::farm).named("farmIcon")).named("farmNotification");
    addIcon(frame, icon::missions);
    addIcon(frame, icon::perks);
    throb(addIcon(frame, icon::magicBall), 1.06F);
    addIcon(frame, icon::deal);
    addLifetimeSwitch(frame);
    addClockBadge(frame);
}

void addTestTools(Node& menu, bool testMode) {
    Node& strip = menu.add().at(anchor::top, {0, -displayHeight - testToolsHeight / 2});
    game::Nodes tools;
    const auto addTool = [&](const char* handler, const char* caption, const BoxStyle& style, float x) {
        // The number is taken before the button joins the list, so Cash is 0, Raid 1 and Wipe 2.
        Node& tool = button(strip, handler, caption, style, {152, theme::touch}).at({x, 0});
        tools.push_back(&tool.named("testGamebjects", static_cast<int>(tools.size())));
    };
    addTool("tempSMALLExtra", "Cash", theme::yellow, -160);
    addTool("tempFBI", "Raid", theme::blue, 0);
    addTool("reset", "Wipe", theme::red, 160);
    strip.attach<game::TestMode>(tools, testMode);
}

} // namespace

// The scene calls this before it adds any panels. That works because the panels' children are
// looked through afresh on every frame. While one is active the menu is only made transparent and
// stays active itself.
void addMainMenu(Node& layer, const Node& panels, bool testMode) {
    Node& menu = layer.add().fill().named("mainMenu");
    addDisplay(menu);
    addBottom(menu);
    addSideIcons(menu);
    addTestTools(menu, testMode);
    // A panel covers all but slices of it.
    everyFrame(menu,
               [&menu, &panels] { menu.setAlpha(std::ranges::any_of(panels.children(), &Node::active) ? 0 : 1); });
}

} // namespace scene
