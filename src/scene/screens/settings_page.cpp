/*
 * Fills the settings page of the store window with a logo and a grid of tiles, two to a line.
 * Tiles send their presses out by handler name, and the highlights over them are numbered by the
 * rules' tile numbers, not by their place in the grid. The page starts hidden.
 */
#include "game/menus/settings_page.h"

#include "scene/screens/screens.h"
#include "scene/widgets/sheet.h"

namespace scene {
namespace {

using game::SettingsPage;

constexpr Vec2 tileSize{336, 172};
constexpr float logoHeight = 260;

Node& place(Node& content, int index) {
    const int line = index / 2;
    const float x = (index % 2 == 0 ? -0.5F : 0.5F) * (tileSize.x + theme::gap) - 5;
    return content.add(tileSize).at(
        {x, -logoHeight - tileSize.y / 2 - static_cast<float>(line) * (tileSize.y + theme::gap)});
}

Node& addTile(Node& parent, const char* handler, const char* icon, const char* caption) {
    Node& tile = parent.add<Button>(handler, tileSize);
    tile.add<Box>(theme::row).fill();
    picture(tile, icon, 100).at({0, 24});
    text(tile, caption, theme::strong, tileSize.x - 30).at({0, -50});
    return tile;
}

/// It has no card under it, since there is nothing to press.
Node& addIndicator(Node& parent, const char* icon, const char* caption) {
    Node& indicator = parent.add();
    picture(indicator, icon, 64).at({-104, 0});
    text(indicator, caption, theme::hint.aligned(TextStyle::Align::Left), 210).at({46, 0});
    return indicator;
}

void addHighlight(Node& parent, SettingsPage::Tile tile) {
    parent.add<Box>(theme::highlight).fill().named("rankingTransperntBox", tile).hide();
}

} // namespace

void addSettingsPage(const Sheet& window) {
    engine::ScrollList& list = Sheet::addList(window.well());
    list.named("settingScroll").hide();
    Node& content = list.content();
    // The logo is 240 high and centred at -130, so it leaves 10 free above and below within its
    // 260.
    picture(content, "scenery/logo", 0).setSize({480, logoHeight - 20}).at({0, -logoHeight / 2});

    Node& music = place(content, 0);
    // Both music tiles fill the same place, one for each state, so each needs its own name and
    // highlight.
    addTile(music, "MusicOff", "icons/music_on", "Music: on").named("musicoff");
    addTile(music, "MusicOn", "icons/music_off", "Music: off").named("musicon");
    addHighlight(music, SettingsPage::musicOffTile);
    addHighlight(music, SettingsPage::musicOnTile);

    // Like the music's, each look is named for the opposite of what it shows.
    Node& sound = place(content, 1);
    addIndicator(sound, "icons/speaker_on", "Sounds are on").named("Soundoff");
    addIndicator(sound, "icons/speaker_off", "Sounds are off").named("Soundon").hide();
    addHighlight(sound, SettingsPage::soundTile);

    int next = 2;
    // Music and sound hold places 0 and 1. Each call takes the next place through the captured
    // counter, 2 to 6 in all, which leaves 7 for the last tile.
    const auto add = [&](SettingsPage::Tile tile, const char* handler, const char* icon, const char* caption) {
        addHighlight(addTile(place(content, next++), handler, icon, caption), tile);
    };
    add(SettingsPage::tutorialTile, "tutorialPopUpClick", "icons/tutorial", "How to play");
    add(SettingsPage::feedbackTile, "feedback", "icons/feedback", "Feedback");
    add(SettingsPage::shareTile, "share", "icons/share", "Share");
    add(SettingsPage::socialTile, "connectfb", "icons/social", "Follow us");
    add(SettingsPage::moreGamesTile, "MoreGames", "icons/games", "More games");
    addTile(place(content, next), "rateUs", "icons/star", "Rate us");
}

} // namespace scene
