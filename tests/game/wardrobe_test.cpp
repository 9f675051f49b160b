/*
 * Checks the wardrobe: what is worn, how it looks, what the rows and tabs show, and which missions
 * its taps complete. The tables of families and items say what to expect, and the helpers turn an
 * entry into save keys, element names and pictures. Equipping is tested from the list of all items
 * and from each family's own list, and again after a relaunch. The remaining tests cover locked
 * items, rewards, restarts and taps beside the button.
 */
#include "game/game_test.h"

#include <fmt/core.h>

#include <array>

namespace {

using testing::ElementsAre;

// The list name goes into the names of the screen's elements. The two keys are prefixes that take
// an item's number from 1 up to the size, as in "toppart2".
struct Family {
    std::string list;
    std::string wornKey;
    std::string takenKey;
    int size;
    std::string pictures; ///< An array of which one is shown, or a sprite.
};

// The items below refer to these four objects, and lookOf compares their addresses, so they must
// stay single objects defined before the table. Their sizes, 9, 6, 6 and 19, add up to its 40
// entries.
const Family top{"Top", "toppart", "getTop", 9, "tops"};
const Family cover{"Middle", "middlepart", "getmiddle", 6, "middle"};
const Family body{"Body", "bodypart", "getbody", 6, "body"};
const Family strain{"Weed", "weedpart", "getweed", 19, "weed"};

// The number counts from 1 within the family, while the position in the table is the row in the
// list of all. The look is a sprite's name for covers and bodies, and for tops and strains the
// index of the picture shown.
struct Item {
    std::string handler;
    const Family& family;
    int number;
    int level;
    std::string look;
};

// clang-format off
const std::array<Item, 40> items{{
    {"ZiplockClick",            top,     1,  1, "4"},
    {"PlasticCoverClick",       cover,   1,  1, "middle/plastic_perClick"},
    {"PlasticBodyClick",        body,    1,  1, "body/plastic"},
    {"alaskanthunderfunkClick", strain,  1,  1, "0"},
    {"StapledClick",            top,     2,  3, "6"},
    {"allenogClick",            strain,  2,  3, "1"},
    {"PaperCoverClick",         cover,   2,  4, "middle/paper_perClick"},
    {"bigbudClick",             strain,  3,  4, "2"},
    {"PaperBodyClick",          body,    2,  5, "body/paper"},
    {"bloodymaryClick",         strain,  4,  5, "3"},
    {"WoodenClipClick",         top,     3,  6, "8"},
    {"candyflossClick",         strain,  5,  6, "4"},
    {"AluminiumCoverClick",     cover,   3,  8, "middle/aluminum_perClick"},
    {"frostmanClick",           strain,  6,  8, "5"},
    {"PlasticClipClick",        top,     4,  9, "5"},
    {"gloryxClick",             strain,  7,  9, "6"},
    {"AluminiumBodyClick",      body,    3, 10, "body/aluminum"},
    {"graphnoirClick",          strain,  8, 10, "7"},
    {"hazeClick",               strain,  9, 11, "8"},
    {"VelvetClick",             top,     5, 12, "7"},
    {"BronzeCoverClick",        cover,   4, 12, "middle/bronze_perClick"},
    {"tidewhiskClick",          strain, 10, 13, "9"},
    {"keralaladyClick",         strain, 11, 14, "10"},
    {"LeatherClick",            top,     6, 15, "2"},
    {"GoldenBodyClick",         body,    4, 15, "body/gold_foil"},
    {"kryptonitetreatClick",    strain, 12, 15, "11"},
    {"GoldCoverClick",          cover,   5, 16, "middle/gold_perClick"},
    {"cobaltineClick",          strain, 13, 16, "12"},
    {"punchsunClick",           strain, 14, 17, "13"},
    {"AluminiumZipClick",       top,     7, 18, "0"},
    {"DiamondCoverClick",       cover,   6, 20, "middle/diamond_perClick"},
    {"LeatherBodyClick",        body,    5, 20, "body/leather"},
    {"LEDClipClick",            top,     8, 21, "3"},
    {"purpleswagClick",         strain, 15, 21, "14"},
    {"purpleurkleClick",        strain, 16, 22, "15"},
    {"romulanClick",            strain, 17, 23, "16"},
    {"LazerClipClick",          top,     9, 24, "1"},
    {"silvermintsorbetClick",   strain, 18, 24, "17"},
    {"VelvetBodyClick",         body,    6, 25, "body/velvet"},
    {"whitewidowClick",         strain, 19, 25, "18"},
}};
// clang-format on

class Wardrobe : public GameTest {
protected:
    std::string lookOf(const Family& family) {
        if (&family == &cover || &family == &body) return look(family.pictures).sprite.value();
        std::string elements;
        // The indices of the pictures on show are joined, so a picture left on by mistake changes
        // the text: 4 and 6 together read "46".
        for (const int index : shownOf(family.pictures)) elements += std::to_string(index);
        return elements;
    }

    // Returns each number that is marked as worn, so that two items worn at once in a family make
    // a comparison fail.
    std::vector<int> wornOf(const Family& family) {
        std::vector<int> worn;
        for (int each = 1; each <= family.size; ++each) {
            if (number(family.wornKey + std::to_string(each)) == 1) worn.push_back(each);
        }
        return worn;
    }

    /// The caption of a row's button, and whether the row still names the level that unlocks it.
    std::string row(const std::string& list, int index) {
        const auto part = [&](const char* name) { return element("custom" + list + name, index); };
        const std::string caption = text(part("PriceLabel"));
        // The button's picture has to agree with its caption, so "Equip" needs the sprite
        // "btn_Equip".
        EXPECT_EQ(look(part("PriceSprite")).sprite, "btn_" + caption);
        return caption + (look(part("UnlockAtLabel")).active ? ", locked" : "");
    }

    void expectWorn(const Item& item) {
        EXPECT_THAT(wornOf(item.family), ElementsAre(item.number));
        EXPECT_EQ(lookOf(item.family), item.look);
    }

    /// Equips each item in one of its two lists, with only its own level unlocked. The first four are worn at the
    /// start, so it goes from the last to the first.
    void equipEach(bool inFamilyList) {
        start();
        for (int allRow = 39; allRow >= 0; --allRow) {
            const Item& item = items[allRow];
            SCOPED_TRACE(item.handler);
            const std::string list = inFamilyList ? item.family.list : "All";
            // The wooden clip, number 3 of the tops, is element 2 of its family's list but element
            // 10 of the list of all.
            const int index = inFamilyList ? item.number - 1 : allRow;
            // Writing every level in each round also takes back the one that the previous item
            // needed, so an item cannot pass on a level that is not its own.
            for (int level = 1; level <= 30; ++level) {
                set(fmt::format("currentlevel{}", level), level == item.level ? 1 : 0);
            }

            pressAll({"CustomizeClick", "CustomizeScroll" + list + "Click", item.handler});
            expectWorn(item);
            EXPECT_EQ(number(item.family.takenKey + std::to_string(item.number)), 1);
            EXPECT_EQ(row(list, index), "Equipped");
            EXPECT_THAT(shownOf("custom" + list + "TransperntBox"), ElementsAre(index));
            // Goes from the label up to the button around it, to make sure that the row shown for
            // an item also carries that item's handler.
            const auto* button = object(element("custom" + list + "PriceLabel", index)).enclosing<engine::Button>();
            EXPECT_EQ(button->handler(), item.handler);

            relaunch();
            expectWorn(item);
        }
    }
};

TEST_F(Wardrobe, EachItemIsEquippedFromTheListOfAllAndSurvivesARelaunch) {
    equipEach(false);
}

TEST_F(Wardrobe, EachItemIsEquippedFromItsFamilysListAndSurvivesARelaunch) {
    equipEach(true);
}

TEST_F(Wardrobe, ANewGameWearsTheFirstFourItemsAndTheRestAreLocked) {
    start();
    press("CustomizeClick");
    for (int index = 0; index < 4; ++index) expectWorn(items[index]);
    // The first four items have level 1 and are worn from the start. The others must read "Get"
    // and still name their level.
    for (int index = 0; index < 40; ++index) EXPECT_EQ(row("All", index), index < 4 ? "Equipped" : "Get, locked");
}

TEST_F(Wardrobe, EachTabShowsOneListAndMovesTheMarker) {
    // The marker moves in steps of 152 around the middle. "All" comes last, so it is pressed while
    // another list is open.
    const std::pair<std::string, float> tabs[] = {
        {"Top", -152}, {"Middle", 0}, {"Body", 152}, {"Weed", 304}, {"All", -304}};
    start();
    press("CustomizeClick");
    for (const auto& [pressed, x] : tabs) {
        press("CustomizeScroll" + pressed + "Click");
        EXPECT_EQ(look("greenSprite").position, (engine::Vec2{x, 185})) << pressed;
        for (const auto& tab : tabs) EXPECT_EQ(shown("customScroll" + tab.first), tab.first == pressed) << pressed;
    }
}

TEST_F(Wardrobe, AnItemThatIsTakenOffCanBeEquippedAgain) {
    start({{"currentlevel3", 1}});
    pressAll({"CustomizeClick", "CustomizeScrollTopClick"});
    // An unlocked item reads "Get" until it is first taken. After that it reads "Equipped" while
    // worn and "Equip" when another has replaced it, as the first top does below.
    EXPECT_EQ(row("Top", 1), "Get");
    EXPECT_EQ(row("Top", 2), "Get, locked");
    press("StapledClick");
    EXPECT_EQ(row("Top", 0), "Equip");
    EXPECT_EQ(row("All", 0), "Equip");
}

TEST_F(Wardrobe, ALockedItemLeadsToTheOfferThatUnlocksAll) {
    start();
    // The store is opened and closed once before the locked item leads to it, so the scroll
    // position below is not that of a first visit.
    pressAll({"RankingClick", "StoreClose", "CustomizeClick", "StapledClick"});
    expectWorn(items[0]);
    EXPECT_FALSE(shown("customization"));
    EXPECT_FLOAT_EQ(look("storeScrollView").position.y, 558.23F);

    // It is in view with no further scrolling.
    press("unlockAllAccessoriesClick");
    EXPECT_FLOAT_EQ(look("storeScrollView").position.y, 558.23F);
}

TEST_F(Wardrobe, TheLevelRewardHandsOverItsItemsWhichReadGetUntilTheNextRefresh) {
    start({{"currentlevel3", 1}});
    call("ClaimRewardClick");
    EXPECT_EQ(row("All", 4), "Get");
    press("CustomizeScrollAllClick");
    // Rows 4 and 5 are the two items of level 3. The paper cover, number 2 of its family, belongs
    // to level 4 and must not be handed over.
    EXPECT_EQ(row("All", 4), "Equip");
    EXPECT_EQ(row("All", 5), "Equip");
    EXPECT_EQ(number("getmiddle2"), 0);
}

TEST_F(Wardrobe, AnItemThatARestartLocksStaysWornButLosesItsLookAtTheNextLaunch) {
    start({{"currentlevel3", 1}, {"gamescore", zeros(12)}});
    pressAll({"CustomizeClick", "StapledClick", "CustomizeClose", "promtAtBongPopup", "restart35Click", "ResetYesClick",
              "resetgamepopUpClose", "CustomizeClick"});
    // The restart locks level 3 again, yet the stapled top stays on and the row does not name its
    // level until the relaunch.
    EXPECT_EQ(row("All", 4), "Get");
    expectWorn(items[4]);

    relaunch();
    EXPECT_EQ(row("All", 4), "Get, locked");
    // The save still says that top 2 is worn, but the picture on show is 4, the one of the first
    // top.
    EXPECT_THAT(wornOf(top), ElementsAre(2));
    EXPECT_EQ(lookOf(top), "4");
}

TEST_F(Wardrobe, ATapOnThePaperBodyCompletesItsTaskEvenWhileItIsLocked) {
    start();
    // The plastic body is tapped first to show that just changing the body does not complete the
    // task.
    pressAll({"CustomizeClick", "PlasticBodyClick"});
    EXPECT_EQ(number("completedmission5task2"), 0);
    press("PaperBodyClick");
    EXPECT_EQ(number("completedmission5task2"), 1);
    EXPECT_FALSE(shown("missionPopup"));
}

TEST_F(Wardrobe, TwoTapsOnBodiesCompleteTheirTaskCountedFromWhenItsMissionBegins) {
    start();
    pressAll({"CustomizeClick", "PlasticBodyClick"});
    // The body tapped before this must not count, as the task belongs to a mission that is not
    // reached until these are claimed.
    claimMissions(12);
    set("missionNexttimerbuffer", 30);
    // This tap falls into the wait before the mission begins and must not count either.
    call("PlasticBodyClick");
    set("missionNexttimerbuffer", 0);
    // Only the body counts, not the top, which makes one of the two taps needed.
    pressAll({"ZiplockClick", "PlasticBodyClick"});
    EXPECT_EQ(number("completedmission13task3"), 0);

    relaunch();
    // The second tap completes the task, so the first was kept over the relaunch. The velvet body
    // is still locked, and its tap counts all the same.
    pressAll({"CustomizeClick", "VelvetBodyClick"});
    EXPECT_EQ(number("completedmission13task3"), 1);
    EXPECT_EQ(text("missionPopupLabel"), "Change the Weed Packet Body\n2 times");
}

TEST(WardrobeRow, AnswersBesideItsButtonToo) {
    PlayedGame game;
    game.start({{"currentlevel3", 1}});
    game.press("CustomizeClick");
    game.wait(0.3);
    // The tap lands 500 units to the left of the price label, away from the button. Row 4 is the
    // stapled top, number 2 of its family, hence the key below.
    game.tap(playtest::pixelOf(game.object("customAllPriceLabel[4]"), {-500, 0}));
    EXPECT_EQ(game.number("toppart2"), 1);
}

} // namespace
