/*
 * Draws the rows of one wardrobe list on nodes found by name. With the name "Top", the page is
 * "customScrollTop" and the button labels come from "customTopPriceLabel".
 */
#include "game/customisation/item_list.h"

#include <fmt/core.h>

namespace game {

ItemList::ItemList(const Directory& scene, std::string_view name, int rows)
    : page_(scene.get(fmt::format("customScroll{}", name))),
      buttonLabels_(scene.array<Label>(fmt::format("custom{}PriceLabel", name), rows)),
      buttonSprites_(scene.array<Sprite>(fmt::format("custom{}PriceSprite", name), rows)),
      unlockAtLabels_(scene.array(fmt::format("custom{}UnlockAtLabel", name), rows)),
      highlights_(scene.array(fmt::format("custom{}TransperntBox", name), rows)) {}

void ItemList::drawRow(int row, State state) const {
    // The caption is also part of the picture's name, as in "btn_Equip", so rewording it changes
    // which picture is asked for. Locked and New rows both read "Get"; only the unlock label tells
    // them apart.
    const std::string caption = state == State::Worn ? "Equipped" : state == State::Taken ? "Equip" : "Get";
    buttonLabels_[row]->setText(caption);
    buttonSprites_[row]->setPicture("btn_" + caption);
    // Never shown again in this launch, even if a restart locks the item once more.
    if (state != State::Locked) unlockAtLabels_[row]->hide();
}

} // namespace game
