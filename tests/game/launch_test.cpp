#include "engine/label.h"
#include "game/game_test.h"

#include <fmt/core.h>

#include <functional>
#include <regex>

namespace {

using engine::Vec2;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using Launch = GameTest;

TEST_F(Launch, ScaleAndIconLayoutFollowTheScreensShape) {
    const struct {
        Vec2 screen;
        Vec2 scale;
        bool tall;
    } cases[]{
        {{768, 1024}, {1, 1}, false},           {{320, 480}, {0.63F, 0.66F}, false},
        {{640, 960}, {0.84F, 0.87F}, false},    {{800, 1280}, {0.92F, 0.92F}, false},
        {{480, 800}, {0.64F, 0.72F}, false},    {{600, 1024}, {0.82F, 0.82F}, false},
        {{640, 1136}, {0.82F, 0.85F}, false},   {{1080, 1920}, {0.7F, 0.7F}, true},
        {{1081, 1921}, {0.82F, 0.85F}, false},  {{750, 1334}, {0.64F, 0.72F}, false},
        {{1080, 2220}, {0.675F, 0.675F}, true}, {{1080, 2160}, {0.7F, 0.7F}, true},
        {{640, 1000}, {0.7F, 0.7F}, true},      {{1200, 1500}, {0.7F, 0.7F}, true},
    };
    for (const auto& [screen, scale, tall] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        PlayedGame game({.screen = screen});
        game.start();
        EXPECT_EQ(game.look("mainPanel").scale, scale);
        EXPECT_EQ(game.look("storeIcon").position == (Vec2{-195, 200}), tall);
        EXPECT_THAT(game.buttons(), IsSupersetOf({"CustomizeClick", "StoreClick", "ReputationClick", "OperationsClick",
                                                  "TeritoryClick", "promtAtBongPopup", "FarmClick", "RankingClick"}));
        game.tap();
        EXPECT_EQ(game.string("gamescore"), "1");
    }
}

TEST_F(Launch, LittleMemoryLowersTheQuality) {
    for (const auto& [megabytes, quality] :
         {std::pair{1199, 0}, {1200, 2}, {2199, 2}, {2200, engine::Stage::bestQuality}}) {
        phone().memory = megabytes;
        launch();
        EXPECT_EQ(app().stage().qualityLevel(), quality) << megabytes;
        quit();
    }
}

TEST_F(Launch, NewGameIsSeededAndShown) {
    launch();
    const Values seeded{
        {"gamescore", "0"},
        {"tatalreput", "1"},
        {"territorytotal", "0"},
        {"FBIscore", "0"},
        {"levelindicate", "0"},
        {"gamelevel", 1},
        {"belowPacketLabel", "Student"},
        {"territoriesPrice0", "80"},
        {"territoriesPriceBong0", "80"},
        {"operationsPrice1", "1200"},
        {"operationsPriceBong2", "780"},
        {"reputationPrice28", zeros(33, "18")},
        {"reputationBenifit0", "2"},
        {"reputationBenifit17", "100AA"},
        {"reputationLevel0", "1"},
        {"reputationLevel1", "0"},
        {"reputationlock0", 1},
        {"totalhrs", "60"},
        {"totalcapacity", "100"},
        {"bongPriceValue6", 5},
        {"prestigelevel", 1},
        {"weedpart1", 1},
        {"customizewatchadtimer", 3600},
        {"timeronlyonce", 6},
        {"runonlyonce", 1},
        {"firsttime6nd", 1},
        {"specialdealoffer", 1},
    };
    for (const auto& [key, value] : seeded) EXPECT_EQ(get(key), value) << key;
    EXPECT_FALSE(get("tempCustBtn0"));
    EXPECT_THAT(string("fbiride1"), MatchesRegex("(2[89]|3[01])[0-9]0{15}"));
    EXPECT_THAT(string("fbiride5"), MatchesRegex("9[0-9]{2}0{30}"));

    EXPECT_EQ(text("gameScoreLabel"), "=W 0");
    EXPECT_EQ(text("gameLevelLabel"), "1");
    for (const char* icon : {"farmIcon", "missionsIcon", "autoClickLife", "specialDealObject"}) {
        EXPECT_FALSE(look(icon).active) << icon;
    }
    EXPECT_NE(phone().music, "");
    EXPECT_TRUE(phone().keptAwake);
}

// Whatever the rules fill in must be there from the first frame, in sight or not: a label that was filled before the
// game was seeded says "=W " with no figure. Of those in sight, none is empty.
TEST_F(Launch, EveryLabelOfANewGameIsFilledBeforeAnyPress) {
    launch();
    std::vector<std::string> unfilled;
    const std::regex noFigure("=W\\s*([^0-9\\s]|$)");
    const std::function<void(const engine::Node&)> read = [&](const engine::Node& node) {
        if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
            const std::string& words = label->text();
            if (std::regex_search(words, noFigure) || (words.empty() && label->visible())) unfilled.push_back(words);
        }
        for (const auto& child : node.children()) read(*child);
    };
    read(app().stage().root());
    EXPECT_THAT(unfilled, testing::IsEmpty());
}

TEST_F(Launch, PlayerComesBackToTheSameGameAndIsPaidNothingForTimeAway) {
    start({{"gamescore", "100"}, {"music", 1}, {"rewardfirsttime", 1}});
    pressAll({"TeritoryClick", "MoscowRussiaClick"});
    const std::string mark = string("fbiride4");
    quit();
    away(3600);
    set("specialdealoffer", 0);
    launch();

    EXPECT_EQ(text("gameScoreLabel"), "=W 20");
    EXPECT_EQ(text("territoryLabel"), "=W 1 / Sec");
    EXPECT_EQ(string("territoriesPrice0"), "160");
    EXPECT_EQ(string("fbiride4"), mark);
    EXPECT_TRUE(shown("farmIcon"));
    EXPECT_TRUE(shown("missionsIcon"));
    EXPECT_EQ(phone().music, "");
}

TEST_F(Launch, OlderSaveGetsOnlyTheTimerStepsThatItLacks) {
    start({{"timeronlyonce", 4}, {"totalhrs", "77"}, {"magicdoublebalance", 50}, {"missionNexttimerbuffer", 50}});
    EXPECT_EQ(number("timeronlyonce"), 6);
    EXPECT_EQ(string("totalhrs"), "77");
    EXPECT_EQ(number("magicdoublebalance"), 0);
    EXPECT_EQ(number("missionNexttimerbuffer"), 0);
}

TEST_F(Launch, ResetQuitsAndLeavesNothingBehind) {
    playtest::Options options;
    options.settings.testMode = true;
    PlayedGame game(options);
    // The auto-clicker and the resting countdowns write in every frame that they get.
    game.start({{"gamescore", "5000"}, {"autoclicker", 1}});
    game.wait(2);
    game.press("reset");
    EXPECT_FALSE(game.running());
    EXPECT_THAT(game.keys(), testing::IsEmpty());

    game.launch();
    EXPECT_TRUE(game.shown("tutorial"));
    EXPECT_EQ(game.string("gamescore"), "0");
}

} // namespace
