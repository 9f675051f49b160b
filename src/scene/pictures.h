#pragma once

#include "engine/gallery.h"
#include "game/customisation/item_table.h"

#include <string>

namespace scene {

/// Gives drawings the names by which the rules ask for them: leaves, raid cards and the wardrobe's buttons.
void definePictures(engine::Gallery& gallery);

std::string pictureOf(const game::Item& item);

} // namespace scene
