/*
 * Plays the settings page through its buttons and checks what reaches the phone: music, opened
 * links, clipboard text and saved numbers. RankingClick opens the page, and the one
 * rankingTransperntBox left showing, given by its index, must belong to the setting used last.
 * Reading the outbox also empties it, so a check sees just what was sent since the check before.
 */
#include "game/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SettingsPage = GameTest;

TEST_F(SettingsPage, TheMusicAndItsSwitchStayAsTheyWereLeft) {
    start();
    EXPECT_FALSE(phone().music.empty());
    pressAll({"RankingClick", "MusicOff"});
    EXPECT_TRUE(phone().music.empty());
    EXPECT_THAT(shownOf("rankingTransperntBox"), ElementsAre(2));

    // The switch has to come back from the save: music stays silent and the button on offer is the
    // one that turns it on.
    relaunch();
    press("RankingClick");
    EXPECT_TRUE(phone().music.empty());
    EXPECT_TRUE(shown("musicon"));
    EXPECT_FALSE(shown("musicoff"));

    press("MusicOn");
    EXPECT_FALSE(phone().music.empty());
    EXPECT_EQ(number("music"), 0);
    EXPECT_THAT(shownOf("rankingTransperntBox"), ElementsAre(3));
}

TEST(Links, EachButtonOpensTheAddressOfItsOwnSetting) {
    playtest::Options options;
    // Building each address from its own key makes a link that opens for the wrong setting show up
    // in the outbox.
    for (auto& [setting, address] : options.settings.links) address = "https://example.org/" + setting;
    PlayedGame game(options);
    game.start();

    game.pressAll({"RankingClick", "feedback"});
    EXPECT_THAT(game.shownOf("rankingTransperntBox"), ElementsAre(4));
    game.pressAll({"connectfb", "rateUs"});
    EXPECT_THAT(game.shownOf("rankingTransperntBox"), ElementsAre(5));
    EXPECT_THAT(game.outbox(), ElementsAre("https://example.org/feedback", "https://example.org/social",
                                           "https://example.org/store_page"));

    game.press("MoreGames");
    for (const std::string other :
         {"cindervale", "brinewell", "reelvista", "garnetry", "chattertown", "muttsy", "roomcraft"}) {
        game.press("moreGames" + other);
        // The earlier links were taken out by the reads before, so exactly one address may be here
        // on each pass.
        EXPECT_THAT(game.outbox(), ElementsAre("https://example.org/" + other));
    }
    game.pressAll({"moreGamesPopupClose", "RankingClick"});
    EXPECT_THAT(game.shownOf("rankingTransperntBox"), ElementsAre(0));
}

TEST_F(SettingsPage, ALinkThatIsNotSetOpensNothingAndSaysSo) {
    start();
    pressAll({"RankingClick", "rateUs"});
    EXPECT_THAT(outbox(), IsEmpty());
    EXPECT_TRUE(shown("linkNotice"));
}

TEST_F(SettingsPage, ShareOffersTheSlogan) {
    const std::string slogan =
        "I am a Leaf Mogul and you can be one as well, check this out! -  #leafmogul3 #android #quillmarsh #weedgame";
    start();
    pressAll({"RankingClick", "share", "shareCopy", "shareClose"});
    EXPECT_THAT(outbox(), ElementsAre(slogan));
    EXPECT_EQ(phone().clipboard, slogan);
    EXPECT_THAT(shownOf("rankingTransperntBox"), ElementsAre(7));
}

TEST_F(SettingsPage, FeedbackCompletesItsTaskAfterEightSecondsOnceThatMissionIsReached) {
    start();
    pressAll({"RankingClick", "feedback"});
    // This feedback comes before its mission is reached. Nine seconds let its eight run out, so it
    // cannot be what completes the task later.
    wait(9);
    claimMissions(20);
    press("feedback");
    // 7.8 seconds fall just short of the eight, and the 0.3 that follow make 8.1.
    wait(7.8);
    EXPECT_EQ(number("completedmission21task3"), 0);

    wait(0.3);
    EXPECT_EQ(number("completedmission21task3"), 1);
    EXPECT_TRUE(shown("missionPopup"));
    EXPECT_EQ(text("missionPopupLabel"), "Give us Suggestions / Feedback\nfrom Settings");
}

TEST_F(SettingsPage, TheTutorialCanBePlayedAgainWithoutLosingTheGame) {
    start({{"gamescore", "1234"}});
    // The last press opens the page again, since the replay has left it and the box can only be
    // read there.
    pressAll({"RankingClick", "tutorialPopUpClick", "tutorial1CloseClick", "tutorial2CloseClick", "tutoria3CloseClick",
              "RankingClick"});
    EXPECT_THAT(shownOf("rankingTransperntBox"), ElementsAre(1));
    relaunch();
    EXPECT_EQ(string("gamescore"), "1234");
}

} // namespace
