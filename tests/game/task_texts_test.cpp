/*
 * Compares the text of each task in the catalogue with the goal the game really checks. The text
 * is first reduced to plain words, then the name of its place is cut out, and the figures left
 * over must equal those of the goal. wordingOf says for each kind of goal which words, figures and
 * place the text needs, so a change to either side alone makes the test fail.
 */
#include "game/core/amounts.h"
#include "game/dealers/dealer_table.h"
#include "game/missions/catalogue.h"
#include "game/upgrades/cities.h"
#include "game/upgrades/grow_places.h"

#include <gmock/gmock.h>

#include <map>
#include <regex>

namespace {

using game::Amount;
using Kind = game::Goal::Kind;
using Figures = std::vector<Amount>;

/// Where a text spells a thing in its own way, and what it means.
constexpr std::pair<const char*, const char*> slips[]{
    {"G-13", "G13"},
    {"by 5 levels", "by 5 more levels"},
    {"by 3 more times", "by 3 more levels"},
};

/// Words and figures alone, with one blank between them.
std::string plain(std::string_view text) {
    std::string words(text);
    // The slips go first, while the punctuation is still there: once hyphens turn into blanks,
    // G-13 would read as G 13 and no longer be found.
    for (const auto& [slip, meant] : slips) words = std::regex_replace(words, std::regex(slip), meant);
    // A run of currency signs, commas, hyphens, exclamation marks and white space becomes one
    // blank, so a line break in a text makes no difference.
    return std::regex_replace(words, std::regex("(=W|[-,!\\s])+"), " ");
}

/// Amounts are written out, and times are in seconds.
Figures figuresIn(const std::string& words) {
    const std::map<std::string, int> zerosOf{{"", 0},    {"K", 3},   {"B", 9},   {"T", 12},  {"AA", 15},
                                             {"AB", 18}, {"AC", 21}, {"AD", 24}, {"AE", 27}, {"AF", 30}};
    // Digits, then an optional suffix, then an optional unit: 50K gives 50000 and 5 minutes gives
    // 300, while seconds stay as they are.
    const std::regex figure("(\\d+)([A-Z]*)( minute)?");
    Figures figures;
    for (std::sregex_iterator found(words.begin(), words.end(), figure), end; found != end; ++found) {
        const std::smatch& parts = *found;
        // A suffix that is not in the table makes at() throw, so the test fails rather than
        // misreading the amount.
        figures.emplace_back(Amount(parts.str(1)) * game::powerOfTen(zerosOf.at(parts[2])) *
                             (parts[3].matched ? 60 : 1));
    }
    return figures;
}

/// What the text of a task with some goal has to say.
struct Wording {
    const char* pattern;
    Figures figures = {};
    std::string_view place = {};
};

Wording wordingOf(const game::Goal& goal) {
    const auto amount = [&goal] { return Figures{game::decimal(goal.amount)}; };
    // All three names are looked up before the kind is known, so the row of every goal has to be
    // valid in each table, even where no place is used.
    const std::string_view city = game::cities.at(goal.row).name;
    const std::string_view growPlace = game::growPlaces.at(goal.row).name;
    const std::string_view dealer = game::dealerTable.at(goal.row).title;
    switch (goal.kind) {
    // Figures are compared in the order of the text, count before seconds. A run without a time
    // limit names the count alone.
    case Kind::Taps: return {"^Click", goal.seconds > 0 ? Figures{goal.count, goal.seconds} : Figures{goal.count}};
    case Kind::Idle: return {"^Patience", {goal.seconds}};
    case Kind::Money: return {"^Get [0-9A-Z]+$", amount()};
    case Kind::FarmSpeed: return {"speed", amount()};
    case Kind::FarmCapacity: return {"[Cc]apacity", amount()};
    case Kind::FarmCollection: return {"at once$", amount()};
    case Kind::CityLevel: return {"to level", {goal.count}, city};
    case Kind::CityBought: return {"^Upgrade", {}, city};
    case Kind::CityMoreLevels: return {"more level", {goal.count}, city};
    case Kind::GrowPlaceBought: return {"^(Upgrade|Buy|Get)", {}, growPlace};
    case Kind::GrowPlaceMoreLevels: return {"more level", {goal.count}, growPlace};
    case Kind::DealerLevel:
        // A first level is worded as getting the reputation and has no figure; higher ones name
        // the level.
        return goal.count == 1 ? Wording{"Reputation$", {}, dealer} : Wording{"to level", {goal.count}, dealer};
    case Kind::PaperBody: return {"Paper Body$"};
    case Kind::BodyChanges: return {"Packet Body", {goal.count}};
    case Kind::Video: return {"^Watch"};
    case Kind::Feedback: break;
    }
    return {"Feedback"};
}

TEST(TaskTexts, EachGoalIsWhatItsTextAsksFor) {
    for (const game::Task& task : game::allTasks()) {
        SCOPED_TRACE(task.text);
        const Wording expected = wordingOf(task.goal);
        std::string words = plain(task.text);
        EXPECT_THAT(words, testing::ContainsRegex(expected.pattern));

        // The place is taken out, since some have digits in their names.
        const std::string place = plain(expected.place);
        // Stops here if the place is missing, because erase would throw on a position that was not
        // found. An empty place is found at 0 and removes nothing.
        ASSERT_THAT(words, testing::HasSubstr(place));
        words.erase(words.find(place), place.size());
        EXPECT_EQ(figuresIn(words), expected.figures);
    }
}

} // namespace
