/*
 * Asks before the game is quit, with a text chosen by how far the player has come, and brings the
 * dialog to the front when the back key is pressed.
 */
#include "game/core/keys.h"
#include "scene/screens/screens.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/dialog.h"

namespace scene {
namespace {

// The first match wins, from the earliest stage on: with the tutorial unfinished, its text is used
// even if operations are unlocked.
const char* question(const engine::Prefs& prefs) {
    if (prefs.get(game::keys::didtutorialfinish) == 0) {
        return "The tutorial will begin again next time.\nQuit the game?";
    }
    if (prefs.get(game::keys::operationsunlock) == 0) return "The packet will be waiting for you.\nQuit the game?";
    return "Your farm fills up while you are away.\nQuit the game?";
}

} // namespace

void addQuitDialog(Node& layer, const engine::Prefs& prefs) {
    Node& root = popup(layer, "QuitApplication");
    Dialog dialog(root, "Leaving?", theme::red);
    dialog.picture("icons/exit");
    say(dialog.text({}, 2), [&prefs] { return question(prefs); });
    dialog.choices({{"applicationQuitYesClick", "Quit", theme::red}, {"applicationQuitYesClose", "Keep playing"}});

    // An interstitial that the same key brings up comes to the front after this.
    everyFrame(layer, [&root] {
        if (root.stage().input().backPressed()) root.bringToFront();
    });
}

} // namespace scene
