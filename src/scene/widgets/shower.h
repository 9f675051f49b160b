/*
 * Builds a node that sprays coins and bills on a repeating timer. A script attached to the node is
 * given both emitters, and the timer holds a reference to that script, so the script must last as
 * long as the timer does.
 */
#pragma once

#include "game/core/effect_components.h"
#include "scene/widgets/behaviours.h"

namespace scene {

/// A fountain of coins and bills, for a celebration.
inline Node& shower(Node& parent) {
    Node& fountain = parent.add();
    engine::Gallery& gallery = parent.stage().gallery();
    using Style = engine::Particles::Style;
    auto& coins = fountain.add<engine::Particles>(gallery.find("effects/coin"), Style{52, 640, 1300, 800ms, 130});
    auto& bills = fountain.add<engine::Particles>(gallery.find("effects/bill"), Style{92, 560, 1000, 850ms, 150});
    auto& script = fountain.attach<game::money_falling_script>(coins, bills);
    return every(fountain, 450ms, [&script] { script.generate_particle(); });
}

} // namespace scene
