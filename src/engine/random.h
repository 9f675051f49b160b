#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The same seed gives the same draws.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    /// From `low` up to, but never, `high`.
    int range(int low, int high) { return std::uniform_int_distribution(low, high - 1)(generator_); }
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(generator_); }

private:
    std::mt19937 generator_;
};

} // namespace engine
