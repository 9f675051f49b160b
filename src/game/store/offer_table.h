#pragma once

#include "game/core/money_bands.h"

#include <array>
#include <optional>
#include <string_view>

namespace game {

/// An offer of the store page or of the special deal. Every one also switches advertisements off.
struct Offer {
    enum Grant : unsigned {
        doubleBalance = 1U << 0U,
        doubleIncome = 1U << 1U,
        doubleFarm = 1U << 2U,
        autoClickerRun = 1U << 3U,
        lifetimeClicker = 1U << 4U,
        allPackaging = 1U << 5U,
        raidHold = 1U << 6U,
        noBanner = 1U << 7U, ///< At once. Without it the banner stays until the next launch.
        closesStore = 1U << 8U,
    };

    std::string_view handler;
    int place;  ///< Its row on the store page; for a deal, its text in the deal's own thank-you popup.
    int thanks; ///< Its text in the store's thank-you popup.
    std::optional<Pack> pack;
    unsigned grants;
};

inline constexpr int thanksTexts = 18;

// clang-format off
inline constexpr auto storeOffers = std::to_array<Offer>({
    // handler                                row thanks pack             grants
    {"cashBoostClick",                          0,  0, Pack::Cash,       Offer::raidHold},
    {"extraBoostClick",                         1,  1, Pack::Extra,      Offer::raidHold},
    {"crazyBoostClick",                         2,  2, Pack::Crazy,      Offer::raidHold},
    {"superCrazyBoostClick",                    3,  3, Pack::SuperCrazy, Offer::raidHold},
    {"autoClickerClick",                        5,  4, {},               Offer::autoClickerRun | Offer::closesStore},
    {"doubleBalanceClick",                      6,  5, {},               Offer::doubleBalance | Offer::raidHold},
    {"doubleMoneyPerSecondClick",               7,  6, {},               Offer::doubleIncome | Offer::raidHold},
    {"doublefarmproductionbrinewellworksClick", 12, 7, {},               Offer::doubleFarm | Offer::raidHold},
    {"autoclickerlifeClick",                    11, 8, {},               Offer::lifetimeClicker | Offer::closesStore},
    {"unlockAllAccessoriesClick",               4,  9, {},               Offer::allPackaging},
    {"removeAdsClick",                          8, 10, {},               Offer::noBanner},
});

inline constexpr auto dealOffers = std::to_array<Offer>({
    {"Deal1Click",                    0, 11, Pack::Extra, Offer::noBanner | Offer::raidHold | Offer::autoClickerRun},
    {"Deal2Click",                    1, 12, Pack::Cash,  Offer::noBanner | Offer::lifetimeClicker},
    {"starterPackNoAutoClickerClick", 2, 16, Pack::Extra, Offer::noBanner | Offer::raidHold},
    {"bestDealNoAutoClickerClick",    3, 17, Pack::Crazy, Offer::noBanner | Offer::raidHold | Offer::doubleIncome |
                                                          Offer::doubleFarm},
});
// clang-format on

/// The raid's shop sells wildcards in packs of these sizes.
inline constexpr std::array wildcardPacks{5, 20};

} // namespace game
