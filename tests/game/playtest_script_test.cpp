/*
 * Checks the text interface for playing the game by script: runScript reads commands line by line
 * and answers each with "ok", followed by a value where there is one, or with "error" and the
 * reason. converse feeds it a list of exchanges and compares the whole output. The last test runs
 * one script under two seeds.
 */
#include "playtest/commands.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

struct Exchange {
    std::string command;
    std::string answer; ///< Empty for a line that gets none.
};

/// Returns whether the script ran without an error.
bool converse(std::initializer_list<Exchange> exchanges) {
    std::stringstream script;
    std::string expected;
    for (const auto& [command, answer] : exchanges) {
        script << command << '\n';
        if (!answer.empty()) expected += answer + '\n';
    }
    playtest::Playtest game;
    std::ostringstream answers;
    // Found in namespace playtest through the type of its first argument.
    const bool faultless = runScript(game, script, answers);
    EXPECT_EQ(answers.str(), expected);
    return faultless;
}

TEST(PlaytestScript, AnswersEachCommandWithOneLine) {
    // Keys can be read and set before a launch and after the game has quit. Since launch is
    // refused while the game runs, each later launch also shows that the game had ended before it.
    // away takes a negative number, which wait refuses.
    EXPECT_TRUE(converse({
        {"# A comment, and a blank line.", ""},
        {"  ", ""},
        {"keys", "ok {}"},
        {R"(set note "two words")", "ok"},
        {"set count -3", "ok"},
        {"keys", R"(ok {"count":-3,"note":"two words"})"},
        {"set note null", "ok"},
        {"get note", "ok null"},
        {"ads off", "ok"},
        {"launch\r", "ok"},
        {"buttons", R"(ok ["tutorialCloseClick"])"},
        {"press tutorialCloseClick", "ok"},
        {"tap", "ok"},
        {"get gamescore", R"(ok "1")"},
        {"look mainPanel", R"(ok {"active":true,"visible":true,"position":[0,0],"scale":[0.7,0.7]})"},
        {"wait 2.5", "ok"},
        {"away -10", "ok"},
        {"focus", "ok"},
        {"get customizewatchadtimer", "ok 3608"},
        {"outbox", "ok []"},
        {"back", "ok"},
        {"buttons", R"(ok ["applicationQuitYesClick","applicationQuitYesClose"])"},
        {"call applicationQuitYesClick", "ok"},
        {"get count", "ok -3"},
        {"launch", "ok"},
        {"kill", "ok"},
        {"launch", "ok"},
        {"quit", "ok"},
    }));
}

TEST(PlaytestScript, GoesOnAfterAnErrorAndFailsInTheEnd) {
    // A refused set changes nothing: gamescore is still 0 after the attempt to store a word in it.
    // The errors make runScript return false even though later commands succeed.
    EXPECT_FALSE(converse({
        {"tap", "error the game is not running"},
        {"tap 5 5", "error the game is not running"},
        {"dance", "error unknown command dance"},
        {"launch now", "error launch takes no argument"},
        {"launch", "ok"},
        {"launch", "error the game is already running"},
        {"wait", "error wait needs an argument"},
        {"wait -1", "error not a usable number of seconds: -1"},
        {"away nan", "error not a usable number of seconds: nan"},
        {"press StudentClick", "error no reachable button is bound to StudentClick"},
        {"call Nobody", "error no handler is named Nobody"},
        {"look nothing", "error no scene object is named nothing"},
        {"ads maybe", "error ads takes on or off"},
        {"set gamelevel 1.5", "error set takes a key and a whole number, a string or null"},
        {R"(set gamescore "lots")", "error the key gamescore holds no decimal integer"},
        {"get gamescore", R"(ok "0")"},
    }));
}

TEST(PlaytestScript, SameSeedGivesTheSameGame) {
    // Starts a new game for each call, so that nothing but the seed differs between two runs.
    const auto answersWith = [](std::uint32_t seed) {
        playtest::Playtest game({.seed = seed});
        std::istringstream script("set autoclicker 1\nlaunch\nwait 5\nkeys\nlook gameScoreLabel\nlook bg");
        std::ostringstream answers;
        runScript(game, script, answers);
        return answers.str();
    };
    EXPECT_EQ(answersWith(7), answersWith(7));
    EXPECT_NE(answersWith(7), answersWith(8));
    // Makes sure that the answers compared above hold the label's text and a sprite, not just
    // errors.
    EXPECT_THAT(answersWith(7),
                testing::AllOf(testing::HasSubstr(R"("text":"=W )"), testing::HasSubstr(R"("sprite":)")));
}

} // namespace
