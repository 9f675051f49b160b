#pragma once

#include <string_view>

namespace game {

/// A city or a grow place. Each purchase doubles its price and raises its benefit by the step.
struct Upgrade {
    std::string_view handler;
    std::string_view name;
    std::string_view price;
    std::string_view step;
    std::string_view firstBenefit = step;
};

} // namespace game
