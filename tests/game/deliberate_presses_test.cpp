/*
 * Checks that a quick press counts when it is meant and is dropped when it is only the echo of the
 * one before. The tests work out a pixel first and then tap it directly, so the tap goes to
 * whatever lies there by then. One drags a list and buys from the row that arrived under the
 * finger, one presses a switch twice, and one taps again where a close button was. The last two
 * run once for each entry of a table of cases.
 */
#include "game/game_test.h"

namespace {

using engine::Vec2;
using Kind = engine::Input::Event::Kind;

/// Presses one pixel, moves to another in ten frames, and lets go.
void drag(PlayedGame& game, Vec2 from, Vec2 to) {
    const auto put = [&game](Kind kind, Vec2 pixel) {
        // Each event gets a frame of its own, so the game sees a movement over time and not one
        // jump.
        game.app().stage().input().post({kind, game.app().stage().toCanvas(pixel)});
        game.wait(engine::oneFrame.count());
    };
    put(Kind::Down, from);
    // The tenth step lands exactly on the target, so the finger is already there when it lifts.
    for (int step = 1; step <= 10; ++step) put(Kind::Move, from + (to - from) * (static_cast<float>(step) / 10));
    put(Kind::Up, to);
}

using DeliberatePress = GameTest;

TEST_F(DeliberatePress, RightAfterADragBuysTheRowThatStoppedUnderTheFinger) {
    start({{"gamescore", "100000"}});
    press("TeritoryClick");
    const Vec2 second = playtest::pixelOf(object("territoriesPrice[1]"));
    const Vec2 third = playtest::pixelOf(object("territoriesPrice[2]"));
    // Both pixels are measured before the drag. Moving by the distance from the third row to the
    // second brings the third row to where the second was, so the tap must buy row 2 and leave row
    // 1 at "0".
    drag(*this, second, second - (third - second));
    tap(second);
    EXPECT_EQ(string("territoriesLevel1"), "0");
    EXPECT_EQ(string("territoriesLevel2"), "1");
}

struct Switch {
    const char* name;
    // An initializer_list only refers to its elements. They stay valid in the copies that ValuesIn
    // makes because the switches array lives until the program ends.
    PlayedGame::Values save;
    const char* opener; ///< Of the screen that it is on, if it is not the main one.
    const char* face;
    const char* key;
};

void PrintTo(const Switch& control, std::ostream* out) {
    *out << control.name;
}

const Switch switches[]{
    {"music", {}, "RankingClick", "musicoff", "music"},
    {"autoClicker",
     {{"autoclickerlifeonce", 1}, {"autoclickerlifeon", 1}},
     nullptr,
     "autoClickLifeOn",
     "autoclickerlifeon"},
};

class TwoFacedSwitch : public testing::TestWithParam<Switch> {};

TEST_P(TwoFacedSwitch, PressedTwiceQuicklyTurnsOffAndOnAgain) {
    PlayedGame game;
    game.start(GetParam().save);
    if (GetParam().opener) game.press(GetParam().opener);
    const std::int64_t before = game.number(GetParam().key);
    // The pixel is kept because the first tap hides this face. The second tap has to hit the other
    // face, which took its place.
    const Vec2 face = playtest::pixelOf(game.object(GetParam().face));
    game.tap(face);
    EXPECT_NE(game.number(GetParam().key), before);
    EXPECT_FALSE(game.shown(GetParam().face));
    // A fifth of a second is short, yet the second press must count, unlike one that follows a
    // close.
    game.wait(0.2);
    game.tap(face);
    EXPECT_EQ(game.number(GetParam().key), before);
    EXPECT_TRUE(game.shown(GetParam().face));
}

INSTANTIATE_TEST_SUITE_P(Each, TwoFacedSwitch, testing::ValuesIn(switches),
                         [](const auto& info) { return std::string(info.param.name); });

struct Close {
    Vec2 screen;
    const char* opener;
    const char* close;
};

void PrintTo(const Close& close, std::ostream* out) {
    *out << close.close << " at " << close.screen.x << "x" << close.screen.y;
}

// On each of these a button of the main screen lies under the close.
const Close closes[]{
    {{540, 960}, "TeritoryClick", "TeritoryClose"},
    {{1080, 1920}, "RankingClick", "StoreClose"},
    {{1440, 1800}, "CustomizeClick", "CustomizeClose"},
    {{768, 1024}, "FarmClick", "FarmClose"},
};

class SecondTapOnAClose : public testing::TestWithParam<Close> {};

TEST_P(SecondTapOnAClose, HalfASecondLaterReachesNothingButOneAfterARestDoes) {
    PlayedGame game({.screen = GetParam().screen});
    game.start();
    game.press(GetParam().opener);
    game.wait(0.5);
    const std::vector<std::string> open = game.buttons();
    const std::vector<engine::Button*> buttons = game.app().stage().buttons();
    // The handler must be among the buttons at this point, so the opener in the table has to lead
    // to the screen with that close.
    const Vec2 spot = playtest::pixelOf(**std::ranges::find(buttons, GetParam().close, &engine::Button::handler));
    game.tap(spot);
    const std::vector<std::string> closed = game.buttons();
    // If the first tap did not close the screen, the later comparisons would prove nothing, so the
    // test stops here.
    ASSERT_NE(closed, open);
    game.wait(0.5);
    game.tap(spot);
    EXPECT_EQ(game.buttons(), closed);
    // The tap half a second after the close changed nothing. This one comes about a second after
    // it and must reach the button of the main screen beneath.
    game.wait(0.5);
    game.tap(spot);
    EXPECT_NE(game.buttons(), closed);
}

INSTANTIATE_TEST_SUITE_P(Each, SecondTapOnAClose, testing::ValuesIn(closes));

} // namespace
