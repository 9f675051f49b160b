/*
 * Holds the table from which the upgrade track takes each grow place's click handler, starting
 * price and benefits, and tells which of the farm's totals a row feeds. A row's position is its
 * identity: saved prices, benefits and levels and the scene's arrays go by the same index, so
 * inserting or swapping rows would attach saved progress to other places. Amounts are decimal text
 * because some, such as 555000000000000000000, do not fit into 64 bits. An entry without a fifth
 * string takes its step as its first benefit too.
 */
#pragma once

#include "game/core/keys.h"
#include "game/upgrades/upgrade.h"

#include <array>

namespace game {

/// Even rows raise the farm's speed, odd rows its capacity.
constexpr bool raisesFarmSpeed(int row) {
    // `Operations::credit` asks this to choose the total that a purchase adds to. Row 0, the Car
    // Trunk, first adds 200 to the hourly production, and row 1, the Cabine, first adds 1500 to
    // the capacity. Row 12, the Cottage, is even as well and adds 20000000000 at first, then
    // 60000000000 once its step has been added. The clock produces nothing while either total is
    // zero, so the farm depends on both kinds of row. A row inserted into the table would flip the
    // kind of every row after it.
    return row % 2 == 0;
}

/// A name is the place and, on a second line, the strain grown there.
// clang-format off
inline constexpr std::array<Upgrade, upgradeRows> growPlaces{{
    // handler                            name
    // price                              step, and the first benefit if it differs
    {"CarTrunkBlueberryHazeClick",        "Car Trunk\nBlueberry Haze",
     "400",                               "200"},
    {"CabineCinderella99Click",           "Cabine\nCinderella 99",
     "1200",                              "1500"},
    {"ClosetBigBudClick",                 "Closet\nBig Bud",
     "780",                               "7000"},
    {"SecretRoomAlienOGClick",            "Secret Room\nAlien OG",
     "6500",                              "6000"},
    {"SmallApartmentWhiteWidowClick",     "Small Apartment\nWhite Widow",
     "13200",                             "28000"},
    {"LodgeBlueCheeseClick",              "Lodge\nBlue Cheese",
     "50000",                             "160000"},
    {"CondoOGKushClick",                  "Condo\nOG Kush",
     "400000",                            "600000"},
    {"BasementNYCDieselClick",            "Basement\nNYC Diesel",
     "4000000",                           "1200000"},
    {"BackyardNorthernLightsClick",       "Backyard\nNorthern Lights",
     "15000000",                          "3600000"},
    {"TrailerSourDieselClick",            "Trailer\nSour Diesel",
     "80000000",                          "56000000"},
    {"TownhousePurpleHazeClick",          "Townhouse\nPurple Haze",
     "3600000000",                        "1600000000"},
    {"BungalowBlueDreamClick",            "Bungalow\nBlue Dream",
     "20000000000",                       "40000000000"},
    {"CottageStrawberryCoughClick",       "Cottage\nStrawberry Cough",
     "130000000000",                      "40000000000", "20000000000"},
    {"IndustrialStoreageunitAK47Click",   "Industrial Storage Unit\nAK47",
     "4000000000000",                     "2400000000000"},
    {"WarehouseHolyGrailKushClick",       "Warehouse\nHoly Grail Kush",
     "80000000000000",                    "12000000000000"},
    {"VillaSunvaleClick",                 "Villa\nSunvale",
     "120000000000000",                   "12000000000000"},
    {"CastleMasterKushClick",             "Castle\nMaster Kush",
     "4000000000000000",                  "670000000000000"},
    {"MansionPinkKushClick",              "Mansion\nPink Kush",
     "9000000000000000",                  "7300000000000000"},
    {"FarmTrainWreckClick",               "Farm\nTrain Wreck",
     "36400000000000000",                 "12000000000000000"},
    {"UndergroundBunkerTangieClick",      "Underground Bunker\nTangie",
     "226000000000000000",                "67000000000000000"},
    {"ComplexMobyDickClick",              "Complex\nMoby Dick",
     "4770000000000000000",               "880000000000000000"},
    {"UndergroundCityACDCClick",          "Underground City\nACDC",
     "555000000000000000000",             "220000000000000000000"},
    {"PrivatelyOwnedIslandFloClick",      "Privately Owned Island\nFlo",
     "600000000000000000000",             "3000000000000000000000"},
    {"SmallCityCheeseClick",              "Small City\nCheese",
     "888000000000000000000",             "8800000000000000000000"},
    {"LargeEmpireGodBudClick",            "Large Empire\nGod Bud",
     "7000000000000000000000",            "7770000000000000000000"},
    {"MilitaryControlledComplexG13Click", "Military Controlled Complex\nG13",
     "8880000000000000000000",            "14000000000000000000000"},
    {"NationalConglomerateJ1Click",       "National Conglomerate\nJ1",
     "90000000000000000000000",           "200000000000000000000000"},
    {"MultiNationConglomerateLSDClick",   "Multi Nation Conglomerate\nLSD",
     "266000000000000000000000",          "400000000000000000000000"},
    {"MoonBaseMauiWauiClick",             "Moon Base\nMaui Waui",
     "400000000000000000000000",          "600000000000000000000000"},
}};
// clang-format on

} // namespace game
