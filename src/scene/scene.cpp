/*
 * Puts the whole scene together on a stage. The constructor first makes the services and layers,
 * then sets up text, pictures and effects, and at last adds the screens layer by layer. The order
 * of the calls is also the order of drawing within a layer, so moving a line changes what covers
 * what. After that the Scene only hands out its services.
 */
#include "scene/scene.h"

#include "scene/effect_templates.h"
#include "scene/pictures.h"
#include "scene/screens/screens.h"

namespace scene {
namespace {

/// The game's texts spell the currency sign "=W" or "=w".
std::string withCurrencySign(std::string_view words) {
    std::string drawn(words);
    for (const char* spelling : {"=W", "=w"}) {
        // The search goes on from the sign just written, which contains neither spelling, so the
        // loop ends. "=W5 or =w7" becomes "₩5 or ₩7".
        for (auto at = drawn.find(spelling); at != std::string::npos; at = drawn.find(spelling, at)) {
            drawn.replace(at, 2, "₩");
        }
    }
    return drawn;
}

/// The music plays while its node is shown.
class Music : public engine::Component {
public:
    Music(Node& node, engine::Audio& audio) : Component(node), audio_(audio) {}

    void enable() override { audio_.playMusic("music"); }
    void disable() override { audio_.stopMusic(); }

private:
    engine::Audio& audio_;
};

} // namespace

// Members are built in the order in which scene.h declares them, whatever this list says, so
// layers_ has to stay declared ahead of the services that take it.
Scene::Scene(engine::Stage& stage, const engine::Prefs& prefs, engine::Device& device, engine::Audio& audio,
             bool testMode)
    : leaves_(stage.gallery(), prefs), layers_(stage.root()), sharing_(layers_.services.add().fill(), device),
      ads_(layers_), saveWarning_(layers_), links_(layers_.notices, device) {
    // The typesetter and the picture names are in place before any screen below is added.
    stage.setTypesetter(withCurrencySign);
    definePictures(stage.gallery());
    addEffectTemplates(stage.root().add(), leaves_);
    stage.root().add().named("mainaud").attach<Music>(audio);

    picture(layers_.background, "scenery/background", 0).fill().named("bg");
    addPacket(layers_.main, testMode);
    addMainMenu(layers_.main, layers_.panels, testMode);

    // From here on each lies over all before it, and whichever is on top can be answered.
    Node& panels = layers_.panels;
    addUpgradePanels(panels, prefs);
    addWardrobe(panels, prefs);
    addStoreWindow(panels, prefs);
    addMoreGames(panels);
    addWebPage(panels);
    addPerkMenu(panels, prefs);

    Node& popups = layers_.popups;
    addFarm(popups, prefs);
    addPrestige(popups, prefs);
    addMagicBall(popups);
    addSpecialDeal(popups);
    addMissionBoard(popups, prefs);
    addAutoClickerPopups(popups);
    addLevelReward(popups, prefs);
    addVideoPopups(popups);
    addStorePopups(popups);
    addTutorial(popups);
    addRaid(popups);
    popups.add().named("myobjectpos5");

    addQuitDialog(layers_.interruptions, prefs);
    addTaskToast(layers_.notices);
}

} // namespace scene
