#pragma once

#include "game/core/effect_components.h"
#include "scene/widgets/behaviours.h"

namespace scene {

/// A fountain of coins and bills, for a celebration.
inline Node& shower(Node& parent) {
    Node& fountain = parent.add();
    engine::Gallery& gallery = parent.stage().gallery();
    using Style = engine::Particles::Style;
    auto& coins = fountain.add<engine::Particles>(gallery.find("effects/coin"), Style{52, 760, 1500, 1s, 110});
    auto& bills = fountain.add<engine::Particles>(gallery.find("effects/bill"), Style{92, 660, 1100, 1100ms, 130});
    auto& script = fountain.attach<game::money_falling_script>(coins, bills);
    return every(fountain, 450ms, [&script] { script.generate_particle(); });
}

} // namespace scene
