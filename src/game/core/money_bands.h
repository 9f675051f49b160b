#pragma once

#include "game/core/amounts.h"

#include <optional>
#include <string>

// What the store offers grows with the player's money, in five bands.
namespace game {

enum class Pack { Cash, Extra, Crazy, SuperCrazy };

/// From 1 to 5. Money below zero lies in no band.
std::optional<int> moneyBand(const Amount& money);

Amount packAmount(Pack pack, int band);

/// "Instant 200B".
std::string packLabel(Pack pack, int band);

} // namespace game
