#pragma once

#include "game/menus/tutorial.h"
#include "game/missions/tasks.h"
#include "game/store/store_window.h"

namespace game {

/// The store window's page of tiles: music, links, sharing and the tutorial.
class SettingsPage : public Feature {
public:
    enum Tile {
        moreGamesTile,
        tutorialTile,
        musicOffTile,
        musicOnTile,
        feedbackTile,
        socialTile,
        soundTile,
        shareTile
    };
    static constexpr int tileCount = shareTile + 1;

    SettingsPage(const Context& context, StoreWindow& window, Tasks& tasks, Tutorial& tutorial);

    /// The music and its switch, as they are saved.
    void applyMusic();
    /// Shares the game's slogan.
    void ScreenshotSaved();

    /// Raised by the share tile.
    std::function<void()> ScreenshotFinishedSaving;

private:
    void bindTile(std::string_view handler, Tile tile, std::function<void()> action);
    void switchMusic(bool on);
    void openLink(const std::string& setting);
    void waitSuggestionFeedback(engine::Seconds wait);

    engine::Sharing& sharing_;
    engine::Links& links_;
    const engine::Settings::Table& addresses_;
    Tasks& tasks_;

    struct View {
        const Directory& scene;
        Nodes rankingTransperntBox = scene.array("rankingTransperntBox", tileCount);
        Node& mainaud = scene.get("mainaud");
        Node& musicon = scene.get("musicon"); ///< Each face of the switch is named for what pressing it does.
        Node& musicoff = scene.get("musicoff");
        Node& moreGamesPopup = scene.get("moreGamesPopup");
        Node& inlinewebView = scene.get("inlinewebView");
    } view_{scene_};
};

} // namespace game
