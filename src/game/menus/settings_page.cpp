/*
 * Binds the buttons of the settings page to their actions and keeps the music in step with the
 * save. Tiles go through bindTile(), which runs the action and then marks the tile, while the
 * other buttons are bound directly. Sharing takes a detour: the tile raises
 * ScreenshotFinishedSaving, and the hook's owner answers by calling ScreenshotSaved().
 */
#include "game/menus/settings_page.h"

#include "game/core/keys.h"
#include "game/menus/links.h"

namespace game {
namespace keys {
const IntKey music{"music"}; // 0 is on and 1 is off.
} // namespace keys

SettingsPage::SettingsPage(const Context& context, StoreWindow& window, Tasks& tasks, Tutorial& tutorial)
    : Feature(context), sharing_(context.sharing), links_(context.links), addresses_(context.settings.links),
      tasks_(tasks) {
    bind("RankingClick", [&window] {
        // The page is chosen only if open() reports success.
        if (window.open()) window.showPage(StoreWindow::settingsPage);
    });
    bind("RankingTabClick", [&window] { window.showPage(StoreWindow::settingsPage); });

    bindTile("MoreGames", moreGamesTile, [this, &window] {
        window.hide();
        view_.moreGamesPopup.show();
    });
    bindTile("tutorialPopUpClick", tutorialTile, [&window, &tutorial] {
        window.hide();
        tutorial.replay();
    });
    bindTile("MusicOff", musicOffTile, [this] { switchMusic(false); });
    bindTile("MusicOn", musicOnTile, [this] { switchMusic(true); });
    bindTile("feedback", feedbackTile, [this] {
        openLink(links::feedback);
        waitSuggestionFeedback(8s);
    });
    bindTile("connectfb", socialTile, [this] { openLink(links::social); });
    bindTile("share", shareTile, [this] {
        if (ScreenshotFinishedSaving) ScreenshotFinishedSaving();
    });

    bind("rateUs", [this] { openLink(links::storePage); });
    // Each entry is turned into a std::string so that it can be joined to the prefix, and the
    // handler keeps its own copy because the loop variable is gone by the time the button is
    // pressed.
    for (const std::string other : links::otherGames) bind("moreGames" + other, [this, other] { openLink(other); });
    bindClose("moreGamesPopupClose", view_.moreGamesPopup);
    bindClose("feedbackClose", view_.inlinewebView);
}

void SettingsPage::bindTile(std::string_view handler, Tile tile, std::function<void()> action) {
    bind(handler, [this, tile, action = std::move(action)] {
        action();
        // The enum value serves as an index, so the order of Tile must match the scene's
        // rankingTransperntBox array.
        showOnly(view_.rankingTransperntBox, tile);
    });
}

void SettingsPage::switchMusic(bool on) {
    // Saved first, because applyMusic() reads the state back from the save. The value is inverted
    // so that a new save starts with music.
    prefs_.set(keys::music, on ? 0 : 1);
    applyMusic();
}

void SettingsPage::applyMusic() {
    const bool on = !prefs_.isSet(keys::music);
    view_.mainaud.setActive(on);
    showEither(on, view_.musicoff, view_.musicon);
}

void SettingsPage::openLink(const std::string& setting) {
    links_.open(addresses_.at(setting));
}

// There is no telling whether anything was sent, so the wait alone earns the task.
void SettingsPage::waitSuggestionFeedback(engine::Seconds wait) {
    scheduler_.after(wait, [this] { tasks_.happened(Goal::Kind::Feedback); });
}

void SettingsPage::ScreenshotSaved() {
    sharing_.share("Share via...", "Leaf Mogul",
                   "I am a Leaf Mogul and you can be one as well, check this out! -  "
                   "#leafmogul3 #android #quillmarsh #weedgame");
}

} // namespace game
