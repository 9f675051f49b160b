#pragma once

#include "game/core/feature.h"

namespace game {

/// Most openers, and the packet, do nothing while some panel is open. A panel is open when its own switch is on.
class PanelGuard {
public:
    explicit PanelGuard(const Directory& scene);

    bool blocksOpeners() const { return blocksPrestige() || missionsPopup_.active(); }
    bool blocksPrestige() const;
    bool blocksTaps() const;

private:
    Nodes panels_;        ///< These block everything.
    Nodes lightPopups_;   ///< These let a tap through,
    Node& missionsPopup_; ///< and this lets the prestige menus through as well.
};

} // namespace game
