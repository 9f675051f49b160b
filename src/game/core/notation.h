#pragma once

#include "game/core/amounts.h"

#include <string>
#include <string_view>

// How amounts are written. Only characters are copied: nothing is parsed and nothing rounded.
namespace game {

/// "1.23K", "12.34M", "123AA". Texts of under 4 or over 120 digits come back as they are.
std::string Calculations(std::string_view digits);

/// "12,345". Texts of under 4 or over 6 digits come back as they are.
std::string CalculationBelow(std::string_view digits);

inline std::string shortAmount(const Amount& amount) {
    return Calculations(amount.get_str());
}

/// For round amounts, with no decimals: "500", "2K", "20AC".
std::string roundAmount(const Amount& amount);

} // namespace game
