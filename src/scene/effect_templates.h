#pragma once

#include "game/core/effect_components.h"

namespace scene {

/// The templates of the tap effects, the leaves, the bills, the combo marks and the cash effect.
void addEffectTemplates(engine::Node& parent, const game::LeafPictures& leaves);

} // namespace scene
