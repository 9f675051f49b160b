/*
 * Describes what the packet can wear, as constant tables that the wardrobe walks by index. A row's
 * position in the item table is its row in the list of all items, while its family and number lead
 * to its saved keys and to its row in the family's own list. Reordering the table therefore moves
 * rows in the full list only, but changing a number points the item at other saved keys.
 */
#pragma once

#include "game/core/keys.h"

#include <array>
#include <string_view>

namespace game {

/// The packet wears one item of each family.
namespace family {
// The values index the sizes, the names, the key tables and the wardrobe's lists, so all of these
// must keep this order. The tabs follow it too, shifted by one because tab 0 shows all items: body
// is 2 here and tab 3.
enum Index { top, middle, body, weed };

// Kept by hand, and must equal the number of enumerators above.
inline constexpr int count = 4;
// Each size is the highest item number in its family. It bounds the saved keys, the rows looked up
// in the scene and the loop that takes off the old item, so a new item needs its family's size
// raised as well.
inline constexpr std::array<int, count> sizes{9, 6, 6, strainCount};
/// As they stand in the names of the scene's lists and of their tabs' handlers.
inline constexpr std::array<std::string_view, count> names{"Top", "Middle", "Body", "Weed"};
} // namespace family

// One wearable item. Its state is not held here but worked out from the saved keys that level,
// family and number select.
struct Item {
    // The name under which the tap is bound. "PaperBodyClick" is also compared as text when the
    // tasks are told of a tap, so renaming it would end that count.
    std::string_view handler;
    std::string_view name;
    // Also decides how the look is applied: tops and strains switch one of several nodes on,
    // covers and bodies load a picture.
    family::Index family;
    // Saved keys use it as it stands, lists use it less one: the LED Clip is number 8 and sits in
    // row 7 of the tops.
    int number; ///< Within its family, from 1.
    // The item stays locked until the key of this level is set. Items may share a level: 15 frees
    // the Leather Strap, the Golden Body and the Kryptonite Treat together.
    int level;
    // Counted from 0 and independent of the number: the Ziplock is top 1 but shows picture 4.
    int element;                    ///< For a top or a strain: which of the packet's pictures it shows.
    // The empty default lets the rows of tops and strains leave it out.
    std::string_view resource = {}; ///< For a cover or a body: the picture that it loads.
};

/// In the order of the list that shows them all.
// clang-format off
inline constexpr auto items = std::to_array<Item>({
    // handler                  name                    family          no. lvl look
    {"ZiplockClick",            "Ziplock",              family::top,     1,  1, 4},
    {"PlasticCoverClick",       "Plastic Cover",        family::middle,  1,  1, 0,  "middle/plastic_perClick"},
    {"PlasticBodyClick",        "Plastic Body",         family::body,    1,  1, 0,  "body/plastic"},
    {"alaskanthunderfunkClick", "Alaskan Thunder Funk", family::weed,    1,  1, 0},
    {"StapledClick",            "Stapled",              family::top,     2,  3, 6},
    {"allenogClick",            "Allen OG",             family::weed,    2,  3, 1},
    {"PaperCoverClick",         "Paper Cover",          family::middle,  2,  4, 0,  "middle/paper_perClick"},
    {"bigbudClick",             "Big Bud",              family::weed,    3,  4, 2},
    {"PaperBodyClick",          "Paper Body",           family::body,    2,  5, 0,  "body/paper"},
    {"bloodymaryClick",         "Bloody Mary",          family::weed,    4,  5, 3},
    {"WoodenClipClick",         "Wooden Clip",          family::top,     3,  6, 8},
    {"candyflossClick",         "Candy Floss",          family::weed,    5,  6, 4},
    {"AluminiumCoverClick",     "Aluminium Cover",      family::middle,  3,  8, 0,  "middle/aluminum_perClick"},
    {"frostmanClick",           "Frostman",             family::weed,    6,  8, 5},
    {"PlasticClipClick",        "Plastic Clip",         family::top,     4,  9, 5},
    {"gloryxClick",             "Glory X",              family::weed,    7,  9, 6},
    {"AluminiumBodyClick",      "Aluminium Body",       family::body,    3, 10, 0,  "body/aluminum"},
    {"graphnoirClick",          "Graph Noir",           family::weed,    8, 10, 7},
    {"hazeClick",               "Haze",                 family::weed,    9, 11, 8},
    {"VelvetClick",             "Velvet Ribbon",        family::top,     5, 12, 7},
    {"BronzeCoverClick",        "Bronze Cover",         family::middle,  4, 12, 0,  "middle/bronze_perClick"},
    {"tidewhiskClick",          "Tide Whisk",           family::weed,   10, 13, 9},
    {"keralaladyClick",         "Kerala Lady",          family::weed,   11, 14, 10},
    {"LeatherClick",            "Leather Strap",        family::top,     6, 15, 2},
    {"GoldenBodyClick",         "Golden Body",          family::body,    4, 15, 0,  "body/gold_foil"},
    {"kryptonitetreatClick",    "Kryptonite Treat",     family::weed,   12, 15, 11},
    {"GoldCoverClick",          "Gold Cover",           family::middle,  5, 16, 0,  "middle/gold_perClick"},
    {"cobaltineClick",          "Cobaltine",            family::weed,   13, 16, 12},
    {"punchsunClick",           "Punch Sun",            family::weed,   14, 17, 13},
    {"AluminiumZipClick",       "Aluminium Zip",        family::top,     7, 18, 0},
    {"DiamondCoverClick",       "Diamond Cover",        family::middle,  6, 20, 0,  "middle/diamond_perClick"},
    {"LeatherBodyClick",        "Leather Body",         family::body,    5, 20, 0,  "body/leather"},
    {"LEDClipClick",            "LED Clip",             family::top,     8, 21, 3},
    {"purpleswagClick",         "Purple Swag",          family::weed,   15, 21, 14},
    {"purpleurkleClick",        "Purple Urkle",         family::weed,   16, 22, 15},
    {"romulanClick",            "Romulan",              family::weed,   17, 23, 16},
    {"LazerClipClick",          "Lazer Clip",           family::top,     9, 24, 1},
    {"silvermintsorbetClick",   "Silver Mint Sorbet",   family::weed,   18, 24, 17},
    {"VelvetBodyClick",         "Velvet Body",          family::body,    6, 25, 0,  "body/velvet"},
    {"whitewidowClick",         "White Widow",          family::weed,   19, 25, 18},
});
// clang-format on

inline constexpr int itemCount = items.size();

} // namespace game
