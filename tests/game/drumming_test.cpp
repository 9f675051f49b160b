/*
 * Taps one spot steadily while something new comes up under the finger, and checks that the
 * drumming does not answer it by accident. The first test repeats this over a grid of spots on the
 * packet for each popup in the table, whose prepare function sets the game up so that the popup is
 * due. The second drums on a price button until the money no longer suffices. drum() supplies the
 * taps for both.
 */
#include "game/game_test.h"

namespace {

using engine::Vec2;

/// Five taps a second on one spot, with a finger that is never quite still.
void drum(PlayedGame& game, Vec2 pixel, int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        // The offsets are in pixels and repeat after six taps: x runs through 0, 8, 16 and y
        // through 0, 12. Tap 5, for example, lands at 16, 12.
        game.tap(pixel + Vec2{static_cast<float>(tap % 3) * 8, static_cast<float>(tap % 2) * 12});
        game.wait(10.0 / 60);
    }
}

// The prepare functions capture nothing, which is what lets a lambda turn into this plain function
// pointer.
struct Surprise {
    const char* popup;
    void (*prepare)(PlayedGame&);
};

void PrintTo(const Surprise& surprise, std::ostream* out) {
    *out << surprise.popup;
}

const Surprise surprises[]{
    {"tutorial1",
     [](PlayedGame& game) {
         // Uses launch() because start() would mark the tutorial as finished.
         game.launch();
         game.press("tutorialCloseClick");
     }},
    {"farmUnlockpopup",
     [](PlayedGame& game) {
         // The farm unlocks at 500, so it is the drumming that brings the popup up, in the middle
         // of the taps.
         game.start({{"operationsunlock", 0}, {"levelindicate", "495"}});
     }},
    {"ClaimGift",
     [](PlayedGame& game) {
         game.start({{"tatalreput", "70000"}});
     }},
    {"missioniconPopup",
     [](PlayedGame& game) {
         game.start({{"missionIcon", 0}, {"gamelevel", 2}});
     }},
    {"missionOpenBtn",
     [](PlayedGame& game) {
         game.start({{"completedmission1task1", 1}, {"completedmission1task2", 1}, {"completedmission1task3", 1}});
     }},
    {"FBIwaitPopUp",
     [](PlayedGame& game) {
         game.start({{"fbiride1", "5"}});
     }},
    {"adInterstitial",
     [](PlayedGame& game) {
         game.start({{"purchasednoads", 0}});
     }},
};

class DrummingOnThePacket : public testing::TestWithParam<Surprise> {};

TEST_P(DrummingOnThePacket, LeavesAPopupThatComesUpUnanswered) {
    // Closer together than a button is high or wide.
    for (const float x : {-0.45F, 0.F, 0.45F}) {
        // Three columns and nine rows make 27 spots, from -0.48 to 0.48 of the packet's height.
        // Each has a new game, since a popup that has come up once would spoil the next spot.
        for (int step = -4; step <= 4; ++step) {
            PlayedGame game;
            GetParam().prepare(game);
            const engine::Node& packet = game.object("WeedPacket");
            const Vec2 spot = playtest::pixelOf(packet, packet.size() * Vec2{x, 0.12F * static_cast<float>(step)});
            drum(game, spot, 35);
            EXPECT_TRUE(game.shown(GetParam().popup)) << "at " << spot.x << ", " << spot.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DrummingOnThePacket, testing::ValuesIn(surprises));

using Drumming = GameTest;

TEST_F(Drumming, OnOneButtonBuysUntilTheCashRunsOutAndThenAnswersNothing) {
    // These reveal the fifth city, whose button lies under the shortfall popup's way to the store.
    start({{"gamescore", "1200"},
           {"territoriesLevel0", "3"},
           {"territoriesLevel1", "3"},
           {"territoriesLevel2", "3"},
           {"territoriesPrice4", "100"}});
    press("TeritoryClick");
    wait(0.3);
    const Vec2 spot = playtest::pixelOf(object("territoriesPrice[4]"));
    // Twelve taps are more than the three purchases need, so some of them land after the shortfall
    // popup has appeared.
    drum(*this, spot, 12);
    EXPECT_EQ(string("territoriesLevel4"), "3");
    EXPECT_TRUE(shown("storePopUp"));
    EXPECT_FALSE(shown("store"));

    // Proves that the setup still works: the popup's own button really lies under the drummed
    // spot. Without this, a changed layout could let the check on the store pass for no reason.
    const auto* under = dynamic_cast<const engine::Button*>(app().stage().root().hit(app().stage().toCanvas(spot)));
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->handler(), "StorePopUPClick");
}

} // namespace
