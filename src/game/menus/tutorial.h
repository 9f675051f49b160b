#pragma once

#include "game/core/feature.h"

namespace game {

/// The opening screen, the hand on the packet and the screens that follow it.
class Tutorial : public Feature {
public:
    explicit Tutorial(const Context& context);

    void showFirstScreen();
    /// A player who left between the hand and the last screen starts over from an empty save.
    void wipeIfAbandoned();
    /// After each tap: the hand gives way to the next screen once the player has earned a little.
    void passHandWhenDue();
    void replay();

private:
    void tutorialCloseClick();
    void tutorial1CloseClick();
    void tutorial2CloseClick();
    void tutoria3CloseClick();

    struct View {
        const Directory& scene;
        Node& tutorial = scene.get("tutorial");
        Node& tutorialHand = scene.get("tutorialHand");
        Node& tutorial1 = scene.get("tutorial1");
        Node& tutorial2 = scene.get("tutorial2");
        Node& tutoria3 = scene.get("tutoria3");
        Node& mainMenu = scene.get("mainMenu");
        Node& weedpacket = scene.get("weedpacket");
        Node& bottom = scene.get("bottom");
    } view_{scene_};
};

} // namespace game
