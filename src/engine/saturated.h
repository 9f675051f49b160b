#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

/// The nearest number that an int can hold.
inline int saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

} // namespace engine
