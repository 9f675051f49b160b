/*
 * Checks which open panels hold back the openers of other panels, the prestige menu and taps on
 * the packet. Each object is shown directly, a tap and the openers are tried against it, and it is
 * hidden again before the next one. A second test runs the openers behind the quit dialog and once
 * more after it closes.
 */
#include "game/game_test.h"

namespace {

class PanelGuard : public GameTest {
protected:
    // Reads the panel and then hides it, so that it cannot act as a guard in the next check.
    bool opens(std::string_view opener, const std::string& panel) {
        call(opener);
        const bool opened = look(panel).active;
        object(panel).hide();
        return opened;
    }

    /// The object is open by its own switch, but is shrunk out of the way so that only the guard can stop a tap.
    void expectBlocks(const std::string& name, bool openers, bool prestige, bool taps) {
        SCOPED_TRACE(name);
        object(name).show().setScale(0.001F).at({5000, 0});
        const std::string money = string("gamescore");
        tap();
        // Unchanged money means that the tap was held back.
        EXPECT_EQ(string("gamescore") == money, taps);
        // Territory itself is already active when it is the panel under test, so its opener would
        // seem to have worked.
        if (name != "Territory") {
            EXPECT_EQ(opens("TeritoryClick", "Territory"), !openers);
        }
        if (name != "bongPrestiage") {
            EXPECT_EQ(opens("PersitageClick", "bongPrestiage"), !prestige);
        }
        object(name).hide();
    }
};

TEST_F(PanelGuard, EachPanelHoldsBackOpenersPrestigeAndTapsAsListed) {
    start();
    for (const char* panel : {"Reputation",     "Territory",     "Operations",       "customization",
                              "farm",           "store",         "ClaimGift",        "fbi",
                              "MagicBallPopUp", "inlinewebView", "autoclickerPopUp", "farmUnlockpopup",
                              "fbiGreen",       "fbiRed",        "fbiclaimReward",   "tutorial",
                              "tutorial1",      "tutorial2",     "tutoria3",         "QuitApplication",
                              "bongPrestiage",  "presstigePopUP"}) {
        expectBlocks(panel, true, true, true);
    }
    for (const char* popup : {"moreGamesPopup", "noAdsPopup", "noAdsPopupsingle", "prestigeCompletePopup"}) {
        expectBlocks(popup, true, true, false);
    }
    expectBlocks("missionsPopup", true, false, false);
    expectBlocks("storePopUp", false, false, false);
}

TEST_F(PanelGuard, EveryGuardedOpenerWaitsForTheQuitDialog) {
    const std::pair<const char*, const char*> openers[]{
        {"TeritoryClick", "Territory"},
        {"ReputationClick", "Reputation"},
        {"OperationsClick", "Operations"},
        {"FarmClick", "farm"},
        {"StoreClick", "store"},
        {"RankingClick", "store"},
        {"CustomizeClick", "customization"},
        {"specialDealPopupClick", "specialDealPopup"},
        {"PersitageClick", "bongPrestiage"},
        {"promtAtBongPopup", "presstigePopUP"},
    };
    start();
    // Going back brings up the quit dialog, which applicationQuitYesClose puts away below.
    back();
    for (const auto& [opener, panel] : openers) EXPECT_FALSE(opens(opener, panel)) << opener;
    press("applicationQuitYesClose");
    // The same calls now work, so it was the dialog that stopped them above.
    for (const auto& [opener, panel] : openers) EXPECT_TRUE(opens(opener, panel)) << opener;
}

} // namespace
