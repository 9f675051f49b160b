#pragma once

#include "engine/amount.h"

#include <string>
#include <string_view>

namespace game {

using engine::Amount;

/// The amount that a table spells out in digits.
inline Amount decimal(std::string_view digits) {
    return Amount(std::string(digits), 10);
}

inline Amount powerOfTen(int exponent) {
    Amount power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

/// The upgrade rows' levels are saved as amounts, but are small.
inline int toLevel(const Amount& level) {
    return static_cast<int>(level.get_si());
}

/// Truncated.
inline Amount percentOf(const Amount& amount, int percent) {
    return amount * percent / 100;
}

} // namespace game
