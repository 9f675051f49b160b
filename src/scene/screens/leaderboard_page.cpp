/*
 * Fills a sheet with a scrolling ranking: one row for each rival, then the player's own, between
 * two decorated ends. All rows go through dressRow, which lays them out alike and returns the
 * score label for the caller to fill or name. Rivals get their fixed amounts at once, while the
 * player's score stays empty under its own name. The sizes and places of the ends and rows are
 * worked out again on every frame from the list's height.
 */
#include "game/core/notation.h"
#include "game/menus/leaderboard.h"
#include "scene/screens/screens.h"
#include "scene/widgets/behaviours.h"
#include "scene/widgets/sheet.h"

namespace scene {
namespace {

// Entry n is shown with game::rivalAmounts[n], so both arrays have to keep the same order. Too
// many entries for game::rivalCount do not compile, but too few would leave null pointers in the
// last rows.
struct Rival {
    const char* face;
    const char* nickname;
};

// clang-format off
constexpr std::array<Rival, game::rivalCount> rivals{{
    {"🐉", "Emperor Evergreen"}, {"🦁", "Duchess of Dank"},  {"🦈", "Loan Shark Lulu"},  {"🦅", "Sky High Sly"},
    {"🐯", "Baron von Bud"},     {"🦄", "Unicorn Nugget"},   {"🐙", "Eight Arm Eddie"},  {"🦍", "Big Mellow"},
    {"🐺", "Lone Leaf"},         {"🦊", "Foxy Foliage"},     {"🐼", "Bamboozled"},       {"🦉", "Night Shift Nia"},
    {"🐊", "Later Grower"},      {"🦜", "Polly Potts"},      {"🐻", "Grizzly Greens"},   {"🦚", "Fancy Plants"},
    {"🐨", "Sleepy Sprout"},     {"🦩", "Pink Puffer"},      {"🐸", "Hoppy Cropper"},    {"🦝", "Stash Bandit"},
    {"🐧", "Chill Pickle"},      {"🦥", "Slow Burner"},      {"🐵", "Munchie Monk"},     {"🦓", "Stripe Hype"},
    {"🐝", "Buzz Baroness"},     {"🦒", "Top Shelf Tia"},    {"🐢", "Couch Turtle"},     {"🦔", "Hedge Funder"},
    {"🐳", "Deep Inhale"},       {"🦦", "Otterly Baked"},    {"🐲", "Smoky Scales"},     {"🦙", "No Drama Dora"},
    {"🐱", "Catnip Captain"},    {"🦀", "Pinch of Herb"},    {"🐶", "Doggy Baggie"},     {"🦋", "Float Away Fay"},
    {"🐮", "Grass Grazer"},      {"🦆", "Quack Stack"},      {"🐷", "Piggy Dank"},       {"🦇", "Basement Bat"},
    {"🐰", "Hop Harvest"},       {"🦎", "Lounge Lizzie"},    {"🐹", "Cheeky Stash"},     {"🦨", "Stinky Pinky"},
    {"🐔", "Early Bud"},         {"🦘", "Pouch Potato"},     {"🐴", "Hay Maker"},        {"🦫", "Dam Good Dan"},
    {"🐞", "Lady Nug"},          {"🦌", "Buck Roller"},      {"🐭", "Crumb Counter"},    {"🦐", "Small Fry Sy"},
    {"🐑", "Fuzzy Logic"},       {"🦢", "Swan Song Sue"},    {"🐌", "Snail Trail Sal"},  {"🐡", "Puff Fish"},
    {"🐛", "Leaf Nibbler"},      {"🐜", "Ant Trepreneur"},   {"🐣", "Fresh Seedling"},   {"🌱", "Window Sill Will"},
}};
// clang-format on

constexpr float spacing = game::Leaderboard::rowSpacing;
// The 8 is the gap left between neighbouring rows. The width is 0 because dressRow stretches each
// row to its parent.
constexpr Vec2 rowSize{0, spacing - 8};

struct RowLook {
    BoxStyle card;
    engine::Colour rank;
    engine::Colour score;
};
constexpr RowLook rivalRow{theme::row, theme::bark, theme::pine};
/// Towards its foot the yellow is too dark for any ink but the darkest.
constexpr RowLook ownRow{theme::yellow, theme::ink, theme::ink};

/// Returns the label of the row's score.
Label& dressRow(Node& row, int index, const Rival& who, const RowLook& look) {
    // Row 0 sits at the parent's origin and each further one a full spacing lower.
    row.at({0, -spacing * static_cast<float>(index)}).fillWidth().named("LeaderBoardObjects", index);
    row.add<Box>(look.card).fill();
    text(row, {}, theme::strong.coloured(look.rank), 96)
        .at(anchor::left, {62, 2})
        .named("leaderBoardRankLabels", index);
    picture(row, who.face, 88).at(anchor::left, {162, 2});
    text(row, who.nickname, theme::strong.aligned(TextStyle::Align::Left), 0).at({0, 2}).fillWidth(222, 196);
    Label& score = text(row, {}, theme::strong.coloured(look.score).aligned(TextStyle::Align::Right), 170);
    score.at(anchor::right, {-105, 2});
    return score;
}

Node& addEnd(Node& content, const char* art, const char* words) {
    Node& end = content.add();
    picture(end, art, 0).fillWidth().fillHeight(20, 84);
    text(end, words, theme::action, 660).at(anchor::bottom, {0, 46});
    return end;
}

} // namespace

void addLeaderboardPage(const Sheet& window) {
    engine::ScrollList& list = Sheet::addList(window.well());
    list.named("leaderboardScroll").hide();

    Node& rows = list.content().add().fillWidth(0, 12);
    for (int index = 0; index < game::rivalCount; ++index) {
        dressRow(rows.add(rowSize), index, rivals[index], rivalRow)
            .setText(game::Calculations(game::rivalAmounts[index]));
    }
    // The player's row starts one place below the last rival, with the index game::rivalCount.
    dressRow(rows.add<engine::CentringRow>(rowSize), game::rivalCount, {"icons/app", "You"}, ownRow)
        .named("leaderBoardPlayerScore");

    // Both ends are as long as it takes to bring the first or the last row to the middle.
    Node& head = addEnd(list.content(), "icons/trophy", "The richest moguls alive");
    Node& foot = addEnd(list.content(), "scenery/mascot", "Every mogul starts small");
    // An end is half of what the list's height leaves beside one row. With a list 1000 high and
    // rows 100 apart, an end is 450 high and the first row's centre lies at -500, the middle of
    // the view before any scrolling. With 60 rivals the player's row is at -6500 and the foot runs
    // from -6550 to -7000, so the last row can reach the middle too.
    everyFrame(list, [&list, &rows, &head, &foot] {
        const Vec2 end{360, (list.size().y - spacing) / 2};
        const float first = -end.y - spacing / 2;
        head.setSize(end).at({0, -end.y / 2});
        rows.at({rows.position().x, first});
        foot.setSize(end).at({0, first - spacing * (game::rivalCount + 0.5F) - end.y / 2});
    });
}

} // namespace scene
