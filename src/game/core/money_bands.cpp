#include "game/core/money_bands.h"

#include "game/core/notation.h"

#include <fmt/core.h>

#include <array>

namespace game {
namespace {

struct Figure {
    int leading;
    int zeros;

    Amount value() const { return leading * powerOfTen(zeros); }
};

/// The most money that still lies in each band but the last.
constexpr std::array<Figure, 4> bandLimits{{{2, 10}, {2, 16}, {2, 22}, {2, 28}}};

// clang-format off
constexpr std::array<std::array<Figure, 4>, 5> packs{{
    // cash     extra    crazy    super crazy
    {{{2,  6}, {6,  6}, {1,  9}, {1, 10}}},
    {{{2, 11}, {6, 11}, {1, 15}, {1, 16}}},
    {{{2, 17}, {6, 17}, {1, 20}, {1, 24}}},
    {{{2, 23}, {6, 23}, {1, 26}, {1, 27}}},
    {{{2, 29}, {6, 29}, {1, 32}, {1, 33}}},
}};
// clang-format on

} // namespace

std::optional<int> moneyBand(const Amount& money) {
    if (money < 0) return {};
    int band = 1;
    for (const Figure& limit : bandLimits) {
        if (money > limit.value()) ++band;
    }
    return band;
}

Amount packAmount(Pack pack, int band) {
    return packs.at(band - 1).at(static_cast<std::size_t>(pack)).value();
}

std::string packLabel(Pack pack, int band) {
    const std::string amount = roundAmount(packAmount(pack, band));
    if (band > 1) return "Instant " + amount;
    // The first band spells its suffixes out.
    return fmt::format("Instant {} {}ILLION", amount.substr(0, amount.size() - 1), amount.back());
}

} // namespace game
