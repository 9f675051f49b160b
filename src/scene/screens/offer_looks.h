/*
 * Gives each offer its picture, name and wording, while the handlers and places stay in the rules'
 * tables. The two are joined only by position, so entry 5 here describes entry 5 there, and moving
 * an offer in one table means moving it in the other. The compiler checks the length in one
 * direction: extra entries are an error, but missing ones are filled with null pointers.
 */
#pragma once

#include "game/store/offer_table.h"

#include <array>

namespace scene {

struct OfferLook {
    const char* picture;
    const char* name;
    // Empty for the four cash boosts, whose text arrives through their label. A deal's words
    // follow "Plus ", hence the small first letter: "Plus double income, double farm and no ads".
    const char* words;
    const char* thanks;
    const char* label = nullptr; ///< The name of a label that the rules fill, in place of the words.
};

/// In the order of the rules' tables.
inline constexpr std::array<OfferLook, game::storeOffers.size()> storeOfferLooks{{
    {"icons/cash_1", "Cash Boost", "", "Your Cash Boost is in your pocket.", "storeCashBoost"},
    {"icons/cash_2", "Extra Boost", "", "Your Extra Boost is in your pocket.", "storeExtraBoost"},
    {"icons/cash_3", "Crazy Boost", "", "Your Crazy Boost is in the bag.", "storeCrazyBoost"},
    {"icons/cash_4", "Super Crazy Boost", "", "Your Super Crazy Boost has been delivered.", "storeSuperCrazyBoost"},
    {"icons/auto_clicker", "Auto Clicker", "Clicks like mad for 60 seconds", "Your 60-second auto clicker is ready."},
    {"icons/wallet", "Double Cash", "Doubles the cash you have", "Your cash has been doubled."},
    {"icons/territory", "Double Income", "Doubles what your cities pay now", "Your cities now pay twice as much."},
    {"icons/farm", "Double Farm", "Doubles speed and capacity until you restart",
     "Your farm's speed and capacity have been doubled."},
    {"icons/auto_forever", "Lifetime Auto Clicker", "Clicks for you while you play",
     "The auto clicker is yours for life. Its switch is on the main screen."},
    {"icons/wardrobe", "Unlock All Looks", "All 40 looks, yours for good", "Every look is yours to wear."},
    {"icons/no_ads", "Remove Ads", "Stops the pop-up ads, and takes the banner away at once",
     "No more banners, no more interruptions."},
}};

/// A deal's words name what comes with its cash.
inline constexpr std::array<OfferLook, game::dealOffers.size()> dealOfferLooks{{
    {"icons/cash_2", "Starter Pack", "a 60-second auto clicker and no ads", "The Starter Pack is yours."},
    {"icons/auto_forever", "Clicker Pack", "a lifetime auto clicker and no ads", "The Clicker Pack is yours."},
    {"icons/cash_1", "Cash Pack", "no ads", "The Cash Pack is yours."},
    {"icons/cash_4", "Best Deal", "double income, double farm and no ads", "The Best Deal is yours."},
}};

} // namespace scene
