/*
 * Lists the dealers in the order in which they unlock, with the price of each one's first
 * purchase. The row number does much of the work: it gives the pay as a power of ten, and links a
 * dealer to its saved price, level and lock. Inserting or moving a row would therefore shift the
 * saved state of those after it. The array takes its length from upgradeRows, so a row too few
 * would still compile and leave an empty entry.
 */
#pragma once

#include "game/core/keys.h"

#include <array>
#include <string_view>

namespace game {

/// The three levels of the dealer in row n pay 1, 2 and 5 times 10^n per tap.
struct Dealer {
    // Renaming it would start the dealer's saved count afresh under a new key.
    std::string_view handler; ///< Also the name of the key that counts the dealer's purchases.
    // Saved as the text below the packet when the dealer is bought, not just shown in the list.
    std::string_view title;
    // Decimal text, because the prices from the Friendly Stranger on no longer fit in 64 bits.
    // Later purchases are derived from it: the Junkie costs 6280, then 12560, then 31400.
    std::string_view price;
};

// Must match the number of leading digits in moneyPerTap(), which has one for each level. In row 2
// the levels pay 100, 200 and 500.
inline constexpr int topDealerLevel = 3;

// clang-format off
inline constexpr std::array<Dealer, upgradeRows> dealerTable{{
    // handler                    title                     price
    {"StudentClick",              "Student",                "400"},
    {"JunkieClick",               "Junkie",                 "6280"},
    {"LocalHippyClick",           "Local Hippy",            "136000"},
    {"InternClick",               "Intern",                 "2720000"},
    {"RunnerClick",               "Runner",                 "54400000"},
    {"ThrusterClick",             "Thruster",               "1080000000"},
    {"DeliveryBoyClick",          "Delivery Boy",           "21600000000"},
    {"CandymanClick",             "Candyman",               "432000000000"},
    {"PusherClick",               "Pusher",                 "8640000000000"},
    {"BagmanClick",               "Bagman",                 "172800000000000"},
    {"SchwagDealerClick",         "Schwag Dealer",          "3450000000000000"},
    {"StreetCornerSalesmanClick", "Street Corner Salesman", "69000000000000000"},
    {"EliteSalesmanClick",        "Elite Salesman",         "1380000000000000000"},
    {"FriendlyStrangerClick",     "Friendly Stranger",      "27600000000000000000"},
    {"SmallTimeGrowerClick",      "Small Time Grower",      "552000000000000000000"},
    {"EliteGrowerClick",          "Elite Grower",           "11000000000000000000000"},
    {"HustlerClick",              "Hustler",                "220000000000000000000000"},
    {"EnterprenurClick",          "Enterprenur",            "4400000000000000000000000"},
    {"VeteranClick",              "Veteran",                "88000000000000000000000000"},
    {"WeedConnoisseurClick",      "Weed Connoisseur",       "1760000000000000000000000000"},
    {"HighRollerClick",           "High Roller",            "35200000000000000000000000000"},
    {"ProfessionalClick",         "Professional",           "704000000000000000000000000000"},
    {"MainstreamSellerClick",     "Mainstream Seller",      "36000000000000000000000000000000"},
    {"DrugTraffickerClick",       "Drug Trafficker",        "40000000000000000000000000000000"},
    {"DopePeddlerClick",          "Dope Peddler",           "80000000000000000000000000000000"},
    {"FullTimeSupplierClick",     "Full Time Supplier",     "120000000000000000000000000000000"},
    {"KingpinClick",              "Kingpin",                "160000000000000000000000000000000"},
    {"DrugLordClick",             "Drug Lord",              "900000000000000000000000000000000"},
    {"DrugBaronClick",            "Drug Baron",             "18000000000000000000000000000000000"},
}};
// clang-format on

} // namespace game
