#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A whole number of any size.
using Amount = mpz_class;

/// Accepts decimal digits with an optional minus sign, and nothing else.
inline std::optional<Amount> parseAmount(std::string_view text) {
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return {};
    return Amount(std::string(text), 10);
}

} // namespace engine
