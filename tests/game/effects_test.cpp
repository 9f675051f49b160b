/*
 * Watches the short-lived nodes that taps, purchases and city income add to the scene. The tests
 * find them as children of fixed parent objects, or count the whole tree before and after. Time is
 * moved on by single frames where the path of a clone matters, and by seconds where only the
 * number does. Several checks depend on taking a count at rest before anything is started.
 */
#include "engine/sprite.h"
#include "game/game_test.h"

#include <set>

namespace {

using engine::Node;

void visit(const Node& node, const std::function<void(const Node&)>& action) {
    action(node);
    for (const auto& child : node.children()) visit(*child, action);
}

class Effects : public GameTest {
protected:
    const auto& clonesUnder(const std::string& parent) { return object(parent).children(); }

    int nodeCount() {
        int count = 0;
        visit(app().stage().root(), [&count](const Node&) { ++count; });
        return count;
    }
};

TEST_F(Effects, LeavesFlutterThroughThePicturesOfTheStrainWornAtTheirStart) {
    start({{"weedpart1", 0}, {"weedpart5", 1}});
    // The tap comes before the strain is changed, so these leaves must keep the w4 pictures to
    // their end.
    tap();
    set("weedpart9", 1);
    std::set<std::string> pictures;
    for (int frame = 0; frame < 30; ++frame) {
        wait(engine::oneFrame.count());
        visit(object("myobjectposparentweed"), [&pictures](const Node& node) {
            if (const auto* leaf = dynamic_cast<const engine::Sprite*>(&node)) pictures.insert(leaf->pictureName());
        });
    }
    // The set drops repeats, so more than four entries means that the leaves really went through
    // different pictures.
    EXPECT_GT(pictures.size(), 4);
    EXPECT_THAT(pictures, testing::Each(testing::MatchesRegex("Particles/w4/0[1-8]")));
}

TEST_F(Effects, TapDropsABillPastTheBottomAndACombosMarkJoinsIt) {
    start();
    tap();
    ASSERT_EQ(clonesUnder("myobjectpos1").size(), 1);
    float lowest = 1000;
    for (int frame = 0; frame < 600 && !clonesUnder("myobjectpos1").empty(); ++frame) {
        // Holds the last height seen and not a minimum, since it is overwritten in each frame. It
        // is read before the wait because the bill may be gone afterwards. The limit of 600 frames
        // ends the loop if the bill never goes.
        lowest = clonesUnder("myobjectpos1").front()->position().y;
        wait(engine::oneFrame.count());
    }
    EXPECT_NEAR(lowest, -727, 7);

    tap();
    tap();
    // The first bill has gone by now, so the three are two new bills and the mark of the combo.
    EXPECT_EQ(clonesUnder("myobjectpos1").size(), 3);
}

TEST_F(Effects, PurchaseShowsCashWhereItWasPressedAndCityIncomeRainsBills) {
    start({{"gamescore", "80"}});
    wait(2);
    // Without a city no bills fall, so those counted at the end come from the purchase.
    EXPECT_TRUE(clonesUnder("myobjectpos1").empty());

    pressAll({"TeritoryClick", "MoscowRussiaClick"});
    ASSERT_EQ(clonesUnder("myobjectpos5").size(), 1);
    const engine::Vec2 offset = clonesUnder("myobjectpos5").front()->toCanvas().origin - app().stage().input().point();
    EXPECT_LT(std::hypot(offset.x, offset.y), 1);

    wait(1.6);
    EXPECT_EQ(clonesUnder("myobjectpos1").size(), 2);
}

TEST_F(Effects, ClonesNeverPileUpEvenBehindTheLevelReward) {
    start({{"gamescore", "80"}, {"autoclickerlifeonce", 1}, {"autoclickerlifeon", 0}});
    const int atRest = nodeCount();
    // Starts both lasting sources of clones, the city's income and the auto clicker, so that they
    // go on behind the reward.
    pressAll({"TeritoryClick", "MoscowRussiaClick", "TeritoryClose", "autoClickerOffClick"});
    for (int taps = 0; taps < 100; ++taps) tap();
    set("levelindicate", "70000");
    wait(10);
    ASSERT_TRUE(shown("ClaimGift"));
    const int busy = nodeCount() - atRest;
    wait(60);
    // Leaves a quarter of slack for chance: with 40 extra nodes at first, 50 a minute later would
    // fail.
    EXPECT_LT(nodeCount() - atRest, busy * 1.25);

    set({{"autoclickerlifeon", 0}, {"territorytotal", "0"}});
    // With both sources stopped, five seconds let the last clones finish. The count must then be
    // exact, so even one node left behind fails.
    wait(5);
    EXPECT_EQ(nodeCount(), atRest);
}

} // namespace
