/*
 * Holds the list of missions as a table computed at compile time, with the functions that read it.
 * The small functions at the top each build one kind of Goal, so that a row gives just the values
 * its kind needs. Rows stand three to a mission in ascending order, and tasksOf() relies on this
 * to find a mission by arithmetic and not by search. The assertions below the table check its size
 * and order. Rewards are not in the table: rewardOf() works them out from the mission's number.
 */
#include "game/missions/catalogue.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using enum Gate;
using enum Goal::Kind;

// clang-format off
constexpr int noLimit = 0;
// A limit of noLimit, which is 0, goes with the upside-down tasks, whose texts name no time. The
// run text differs in every row that uses it. Its number word does not follow the mission: mission
// 3 has commonmissiontwo and mission 11 has commonmissionthree, so look through the table before
// choosing one for a new task.
constexpr Goal taps(int count, int seconds, std::string_view run) { return {Taps, 0, count, seconds, {}, run}; }
// The count stays 0, since only the length of the pause matters: idle(120) is the two minutes of
// mission 14.
constexpr Goal idle(int seconds)                   { return {Idle, 0, 0, seconds}; }
// Amounts are digits in a string because they outgrow the integer types: the one for =W250AF has
// 33 digits, while a 64-bit integer holds at most 20. In the descriptions each unit is a thousand
// times the one before, so T stands for 12 zeros, AA for 15, AB for 18 and AF for 30. =W10AB is
// therefore a 1 with 19 zeros.
constexpr Goal money(std::string_view amount)      { return {Money, 0, 0, 0, amount}; }
constexpr Goal speed(std::string_view amount)      { return {FarmSpeed, 0, 0, 0, amount}; }
constexpr Goal capacity(std::string_view amount)   { return {FarmCapacity, 0, 0, 0, amount}; }
// The size of a single collection, not a running total, as "at once" in the descriptions tells the
// player.
constexpr Goal collect(std::string_view amount)    { return {FarmCollection, 0, 0, 0, amount}; }
// Rows count from 0, so Moscow is row 0 and London row 2. The level is a total: cityAt(0, 5) asks
// for level 5, not for 5 more.
constexpr Goal cityAt(int row, int level)          { return {CityLevel, row, level}; }
// Buying is a kind of its own with a fixed count of 1, so the row is all that has to be given.
constexpr Goal city(int row)                       { return {CityBought, row, 1}; }
// Relative, unlike cityAt(): the figure is the number of levels to add. The same row can therefore
// serve several missions, as row 24 does in missions 24, 26 and 30, each time for 3 more levels.
constexpr Goal cityUpBy(int row, int levels)       { return {CityMoreLevels, row, levels}; }
constexpr Goal growPlace(int row)                  { return {GrowPlaceBought, row, 1}; }
// Relative as well. It can build on an earlier growPlace(): row 27 is bought in mission 31 and
// raised by 3 levels in mission 35.
constexpr Goal growPlaceUpBy(int row, int levels)  { return {GrowPlaceMoreLevels, row, levels}; }
// Level 1 goes with the tasks that say to get a reputation. Rows 15 and 20 ask for level 3, the
// level that unlocks the next dealer.
constexpr Goal dealerAt(int row, int level)        { return {DealerLevel, row, level}; }
// Counts changes without naming a body; the switch to the paper body in mission 5 has its own
// kind, PaperBody.
constexpr Goal bodyChanges(int count)              { return {BodyChanges, 0, count}; }

// A row gives the mission, the task's number within it, the gate, the text and the goal. The text
// is not built from the goal, so a new figure has to be entered in both: the first row has 50 and
// 60 twice. Line breaks in the text are placed by hand. The gate goes with the kind of goal: tap
// tasks are Judged, cityAt() and dealerAt() are Anytime, cityUpBy() is Reached and growPlaceUpBy()
// is Quietly. Kinds without figures, such as Video and Feedback, are written as bare braces.
constexpr auto tasks = std::to_array<Task>({
    { 1, 1, Judged,  "Click 50 times in 60 seconds",                    taps(50, 60, "commonmissionone")},
    { 1, 2, Current, "Patience, no Clicks for 30 seconds",              idle(30)},
    { 1, 3, Anytime, "Upgrade Weed Farm to\n=W1500 Capacity",           capacity("1500")},

    { 2, 1, Judged,  "Click 20 times in 10 seconds",                    taps(20, 10, "commonmissiononeaga")},
    { 2, 2, Anytime, "Upgrade Moscow, Russia to level 5",               cityAt(0, 5)},
    { 2, 3, Quietly, "Upgrade Weed Farm to speed to\n=W 200 / hr",      speed("200")},

    { 3, 1, Judged,  "Click Upside Down 50 times",                      taps(50, noLimit, "commonmissiontwo")},
    { 3, 2, Anytime, "Upgrade Moscow, Russia to level 10",              cityAt(0, 10)},
    { 3, 3, Anytime, "Upgrade San Jose, Costa Rica\nto level 5",        cityAt(1, 5)},

    { 4, 1, Anytime, "Upgrade London, United Kingdom\nto level 5",      cityAt(2, 5)},
    { 4, 2, Reached, "Upgrade Moscow, Russia by 5\nmore levels",        cityUpBy(0, 5)},
    { 4, 3, Reached, "Patience! No Clicks for 30 seconds",              idle(30)},

    { 5, 1, Judged,  "Click 300 times in 5 minutes",                    taps(300, 300, "commonmissionfour")},
    { 5, 2, Ahead,   "Replace Plastic Body with\nPaper Body",           {PaperBody}},
    { 5, 3, Anytime, "Get a Local Hippy Reputation",                    dealerAt(2, 1)},

    { 6, 1, Reached, "Get 125K",                                        money("125000")},
    { 6, 2, Reached, "Get 50K from the Weed Farm\nat once",             collect("50000")},
    { 6, 3, Reached, "Upgrade San Jose, Costa Rica\nby 5 levels",       cityUpBy(1, 5)},

    { 7, 1, Reached, "Upgrade Vancouver, Canada\nterritory by 1 more level", cityUpBy(7, 1)},
    { 7, 2, Judged,  "Click 50 times in 30 seconds",                    taps(50, 30, "commonmissionsix")},
    { 7, 3, Reached, "Upgrade Kingston, Jamaica\nterritory by 1 more level", cityUpBy(8, 1)},

    { 8, 1, Reached, "Upgrade Dublin, Ireland territory\nby 1 more level", cityUpBy(9, 1)},
    { 8, 2, Reached, "Patience! No Click for 1 minute",                 idle(60)},
    { 8, 3, Anytime, "Upgrade Backyard - Northern\nLights",             growPlace(8)},

    { 9, 1, Reached, "Upgrade Bronx, New York\nterritory by 1 more level", cityUpBy(10, 1)},
    { 9, 2, Anytime, "Get a Thruster Reputation",                       dealerAt(5, 1)},
    { 9, 3, Reached, "Upgrade New Delhi, India\nterritory by 1 more level", cityUpBy(11, 1)},

    {10, 1, Reached, "Get =W25B",                                       money("25000000000")},
    {10, 2, Anytime, "Upgrade Bungalow - Blue Dream",                   growPlace(11)},
    {10, 3, Reached, "Upgrade Berlin, Germany\nby 3 more levels",       cityUpBy(12, 3)},

    {11, 1, Judged,  "Click Upside Down 100 times",                     taps(100, noLimit, "commonmissionthree")},
    {11, 2, Reached, "Upgrade Bali, Indonesia territory\nby 1 more level", cityUpBy(13, 1)},
    {11, 3, Anytime, "Get a Bagman Reputation",                         dealerAt(9, 1)},

    {12, 1, Judged,  "Click 60 times in 30 seconds",                    taps(60, 30, "commonmissioneleven")},
    {12, 2, Judged,  "Click upside down 175 times",                     taps(175, noLimit, "commonmissionelevenaga")},
    {12, 3, Anytime, "Get a Schwag Dealer Reputation",                  dealerAt(10, 1)},

    {13, 1, Reached, "Watch an Ad for Reward",                          {Video}},
    {13, 2, Reached, "Get =W500T",                                      money("500000000000000")},
    {13, 3, Reached, "Change the Weed Packet Body\n2 times",            bodyChanges(2)},

    {14, 1, Reached, "Collect =W 10T from Weed Farm\nat once",          collect("10000000000000")},
    {14, 2, Reached, "Upgrade Tarija, Bolivia territory\nby 3 more levels", cityUpBy(15, 3)},
    {14, 3, Reached, "Patience! No Clicks for 2 minutes",               idle(120)},

    {15, 1, Anytime, "Buy Castle - Master Kush",                        growPlace(16)},
    {15, 2, Reached, "Upgrade Christiania, Denmark\nby 3 more levels",  cityUpBy(14, 3)},
    {15, 3, Reached, "Upgrade Helsinki, Finland by\n2 more levels",     cityUpBy(16, 2)},

    {16, 1, Judged,  "Click 240 times in 2 minutes",                    taps(240, 120, "commonmissionfifteen")},
    {16, 2, Reached, "Get =W1AA",                                       money("1000000000000000")},
    {16, 3, Anytime, "Upgrade Mansion - Pink Kush",                     growPlace(17)},

    {17, 1, Reached, "Upgrade Dhaka, Bangladesh\nby 3 more levels",     cityUpBy(17, 3)},
    {17, 2, Reached, "Upgrade your Weed Farm to\ncapacity to =W500AA",  capacity("500000000000000000")},
    {17, 3, Anytime, "Get an Elite Salesman Reputation",                dealerAt(12, 1)},

    {18, 1, Reached, "Collect =W10AA Weed Farm to\nat once",            collect("10000000000000000")},
    {18, 2, Anytime, "Upgrade Underground\nBunker - Tangie",            growPlace(19)},
    {18, 3, Judged,  "Click 180 times in 60 seconds",                   taps(180, 60, "commonmissionseventeen")},

    {19, 1, Anytime, "Get a Friendly Stranger Reputation",              dealerAt(13, 1)},
    {19, 2, Reached, "Upgrade Tijuana, Mexico by\n3 more levels",       cityUpBy(19, 3)},
    {19, 3, Quietly, "Upgrade Complex - Moby Dick\nby 1 more level",    growPlaceUpBy(20, 1)},

    {20, 1, Anytime, "Get a Small Time Grower Reputation",              dealerAt(14, 1)},
    {20, 2, Reached, "Upgrade Kathmandu, Nepal\nby 3 more levels",      cityUpBy(20, 3)},
    {20, 3, Reached, "Get =W10AB",                                      money("10000000000000000000")},

    {21, 1, Reached, "Upgrade Karachi, Pakistan by\n3 more levels",     cityUpBy(21, 3)},
    {21, 2, Anytime, "Upgrade Elite Grower to level 3",                 dealerAt(15, 3)},
    {21, 3, Reached, "Give us Suggestions / Feedback\nfrom Settings",   {Feedback}},

    {22, 1, Reached, "Get =W1AB from Weed Farm at once",                collect("1000000000000000000")},
    {22, 2, Anytime, "Upgrade Underground City - ACDC",                 growPlace(21)},
    {22, 3, Reached, "Upgrade Granada, Spain territory\nby 5 more levels", cityUpBy(22, 5)},

    {23, 1, Judged,  "Click 180 times in 45 seconds",                   taps(180, 45, "commonmissiontwentytwo")},
    {23, 2, Anytime, "Get a Hustler Reputation",                        dealerAt(16, 1)},
    {23, 3, Reached, "Upgrade Phuket, Thailand territory\nby 1 more level", cityUpBy(23, 1)},

    {24, 1, Reached, "Get =W100AC",                                     money("100000000000000000000000")},
    {24, 2, Reached, "Upgrade Cairo, Egypt by 3\nmore levels",          cityUpBy(24, 3)},
    {24, 3, Anytime, "Get a Veteran Reputation",                        dealerAt(18, 1)},

    {25, 1, Quietly, "Upgrade Large Empire - God Bud\nby 1 more level", growPlaceUpBy(24, 1)},
    {25, 2, Quietly, "Upgrade Military Controlled\nComplex - G-13 by 1 more level", growPlaceUpBy(25, 1)},
    {25, 3, Judged,  "Click 200 times in 60 seconds",                   taps(200, 60, "commonmissiontwentyfour")},

    {26, 1, Reached, "Upgrade Cairo, Egypt territory\nby 3 more levels", cityUpBy(24, 3)},
    {26, 2, Reached, "Get =W500AC",                                     money("500000000000000000000000")},
    {26, 3, Reached, "Collect =W10AC from Weed Farm\nat once",          collect("10000000000000000000000")},

    {27, 1, Judged,  "Click 220 times in 2 minutes",                    taps(220, 120, "commonmissiontwentysix")},
    {27, 2, Reached, "Get =W100AC from Weed Farm\nat once",             collect("100000000000000000000000")},
    {27, 3, Anytime, "Get National Conglomerate - J1",                  growPlace(26)},

    {28, 1, Quietly, "Upgrade Large Empire - God Bud\nby 3 more levels", growPlaceUpBy(24, 3)},
    {28, 2, Anytime, "Upgrade High Roller to level 3",                  dealerAt(20, 3)},
    {28, 3, Quietly, "Upgrade Military Controlled\nComplex - G-13 by 3 more levels", growPlaceUpBy(25, 3)},

    {29, 1, Judged,  "Click 240 times in 45 seconds",                   taps(240, 45, "commonmissiontwentyeight")},
    {29, 2, Anytime, "Get a Professional Reputation",                   dealerAt(21, 1)},
    {29, 3, Quietly, "Upgrade National Conglomerate - J1\nby 3 more levels", growPlaceUpBy(26, 3)},

    {30, 1, Reached, "Get =W500AC from Weed Farm\nat once",             collect("500000000000000000000000")},
    {30, 2, Calm,    "Upgrade Cavite, Phillipines territory",           city(25)},
    {30, 3, Reached, "Upgrade Cairo, Egypt by\n3 more levels",          cityUpBy(24, 3)},

    {31, 1, Reached, "Get =W1AD",                                       money("1000000000000000000000000")},
    {31, 2, Judged,  "Click 280 times in 60 seconds",                   taps(280, 60, "commonmissionthirty")},
    {31, 3, Anytime, "Upgrade Multi-Nation\nConglomerate - LSD",        growPlace(27)},

    {32, 1, Judged,  "Click 600 times in 4 minutes",                    taps(600, 240, "commonmissionthirtyone")},
    {32, 2, Anytime, "Get a Mainstream Seller Reputation",              dealerAt(22, 1)},
    {32, 3, Anytime, "Get a Drug Trafficker Reputation",                dealerAt(23, 1)},

    {33, 1, Judged,  "Click 300 times in 2 minutes",                    taps(300, 120, "commonmissionthirtytwo")},
    {33, 2, Anytime, "Get a Dope Peddler Reputation",                   dealerAt(24, 1)},
    {33, 3, Reached, "Collect =W 200AE from Weed Farm\nat once",        collect("200000000000000000000000000000")},

    {34, 1, Reached, "Get =W1AF",                                       money("1000000000000000000000000000000")},
    {34, 2, Anytime, "Get a Full Time Supplier Reputation",             dealerAt(25, 1)},
    {34, 3, Judged,  "Click 320 times in 45 seconds",                   taps(320, 45, "commonmissionthirtythree")},

    {35, 1, Reached, "Get =W250AF",                                     money("250000000000000000000000000000000")},
    {35, 2, Quietly, "Upgrade Multi-Nation\nConglomerate - LSD by 3 more levels", growPlaceUpBy(27, 3)},
    {35, 3, Anytime, "Get a Kingpin Reputation",                        dealerAt(26, 1)},

    {36, 1, Reached, "Upgrade Tunis, Tunisia\nby 3 more levels",        cityUpBy(27, 3)},
    {36, 2, Anytime, "Upgrade Moon Base - Maui Waui",                   growPlace(28)},
    {36, 3, Anytime, "Get a Drug Lord Reputation",                      dealerAt(27, 1)},

    {37, 1, Reached, "Upgrade Mogadishu, Somalia\nby 3 more times",     cityUpBy(28, 3)},
    {37, 2, Anytime, "Get a Drug Baron Reputation",                     dealerAt(28, 1)},
    {37, 3, Reached, "Upgrade Caracas, Venezuela\nby 3 more levels",    cityUpBy(26, 3)},
});
// clang-format on

static_assert(tasks.size() == std::size_t{missionCount} * tasksPerMission);
// index() must give the place where the row stands, so task 3 of mission 2 has to be the sixth
// row, at index 5. Comparing addresses stops the build on a swapped, repeated or misnumbered row,
// and an index past the end fails too, as it cannot be evaluated in a constant expression. Without
// this check tasksOf() could hand out another mission's tasks.
static_assert(std::ranges::all_of(tasks, [](const Task& task) { return &task == &tasks[task.index()]; }));

// From 4 on the numbers go up by three, except that 13 is not among them, so a remainder test
// could not replace the list.
constexpr std::array missionsWithDoubleRun{4, 7, 10, 16, 19, 22, 25, 28, 31, 34, 37};

} // namespace

// The table has static storage, so this span and the parts cut from it stay valid for the whole
// run of the program.
std::span<const Task> allTasks() {
    return tasks;
}

std::span<const Task> tasksOf(int mission) {
    // Past the last mission the span is empty, so a caller that loops over it simply does nothing
    // once the list is finished.
    if (mission > missionCount) return {};
    // Missions count from 1: mission 5 starts at (5 - 1) * 3 = 12 and takes the rows at 12 to 14.
    // The offset is unsigned, so callers must pass at least 1.
    return allTasks().subspan(static_cast<std::size_t>(mission - 1) * tasksPerMission, tasksPerMission);
}

MissionReward rewardOf(int mission) {
    // Mission 7 is listed and gives {10, true}, while mission 8 is not and gives {30, false}, so
    // the double run comes with the smaller figure. The number is not compared with missionCount;
    // one past the end gets the same reward as an unlisted mission.
    const bool doubleRun = std::ranges::count(missionsWithDoubleRun, mission) > 0;
    return {doubleRun ? 10 : 30, doubleRun};
}

} // namespace game
