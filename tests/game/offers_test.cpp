/*
 * Checks what the store's offers and the special deals give. The money packs are tried at both
 * ends of bands of wealth, since their size grows with the player's money. For the other effects,
 * a table of Grant rows says what an offer changes: startWithAds prepares a fresh game, and
 * expectGrant predicts the saved keys, runs the handler and compares keys, labels and popups with
 * the prediction. The remaining tests cover a negative balance and the way from the store to the
 * wardrobe.
 */
#include "game/core/keys.h"
#include "game/game_test.h"

#include <array>

namespace {

using engine::Amount;
using testing::ElementsAre;
using Offers = GameTest;

TEST_F(Offers, EachMoneyPackGrantsWhatItAnnouncesFromOneEndOfABandToTheOther) {
    struct Pack {
        std::string label;
        std::string amount;
    };
    // The packs on offer up to and including this much money. A band starts one above the end of
    // the band before it, and the first starts at 0.
    struct Band {
        Amount most;
        std::array<Pack, 4> packs;
    };
    // clang-format off
    const Band bands[] = {
        {Amount(zeros(10, "2")), {{{"2 MILLION", zeros(6, "2")}, {"6 MILLION", zeros(6, "6")},
                                   {"1 BILLION", zeros(9)}, {"10 BILLION", zeros(10)}}}},
        {Amount(zeros(16, "2")), {{{"200B", zeros(11, "2")}, {"600B", zeros(11, "6")},
                                   {"1AA", zeros(15)}, {"10AA", zeros(16)}}}},
        {Amount(zeros(22, "2")), {{{"200AA", zeros(17, "2")}, {"600AA", zeros(17, "6")},
                                   {"100AB", zeros(20)}, {"1AD", zeros(24)}}}},
        {Amount(zeros(28, "2")), {{{"200AC", zeros(23, "2")}, {"600AC", zeros(23, "6")},
                                   {"100AD", zeros(26)}, {"1AE", zeros(27)}}}},
        {Amount(zeros(60)),      {{{"200AE", zeros(29, "2")}, {"600AE", zeros(29, "6")},
                                   {"100AF", zeros(32)}, {"1AG", zeros(33)}}}},
    };
    // clang-format on
    const std::array handlers{"cashBoostClick", "extraBoostClick", "crazyBoostClick", "superCrazyBoostClick"};
    const std::array labels{"storeCashBoost", "storeExtraBoost", "storeCrazyBoost", "storeSuperCrazyBoost"};

    start();
    press("StoreClick");
    for (Amount least = 0; const Band& band : bands) {
        for (const Amount& money : {least, band.most}) {
            SCOPED_TRACE(money.get_str());
            // The money is put back for each pack, since a purchase can lift it into the next
            // band: 2 * 10^10 is the last sum of the first band, and any pack takes it beyond.
            for (std::size_t pack = 0; pack < handlers.size(); ++pack) {
                set("gamescore", money.get_str());
                // The labels are read after the tab is pressed with the new sum in place.
                press("StoreTabClick");
                EXPECT_EQ(text(labels[pack]), "Instant " + band.packs[pack].label);
                pressAll({handlers[pack], "commonThanksPopupClick"});
                EXPECT_EQ(Amount(string("gamescore")) - money, Amount(band.packs[pack].amount));
            }
        }
        // Together with band.most, this tests both sides of a border, such as 2 * 10^10 and 2 *
        // 10^10 + 1.
        least = band.most + 1;
    }
}

TEST_F(Offers, MoneyBelowZeroGetsNoPackButTheRestOfTheOffer) {
    start();
    // No save holds it, but the rules still guard against it.
    app().prefs().set(game::keys::gamescore, -5);
    // The sum lies below the first band, so no pack fits and the money stays. The farm is still
    // doubled, as totalhrs shows.
    call("bestDealNoAutoClickerClick");
    EXPECT_EQ(string("gamescore"), "-5");
    EXPECT_EQ(string("totalhrs"), "120");
    EXPECT_TRUE(shown("commonThanksPopup"));
}

// One row of an offer table: the handler to call and what must follow from it.
struct Grant {
    // Single bits, so that a row can join several with |. expectGrant also checks that the effects
    // left out do not occur.
    enum Effect : unsigned {
        holdsRaids = 1U << 0U,
        doublesIncome = 1U << 1U,
        doublesFarm = 1U << 2U,
        offersClickerRun = 1U << 3U,
        givesLifetimeClicker = 1U << 4U,
        unlocksPackaging = 1U << 5U,
        removesBanner = 1U << 6U,
        leavesStoreOpen = 1U << 7U,
    };

    std::string handler;
    int place; ///< The highlighted row, or the deal's own thank-you text.
    int thanks;
    std::string money; ///< From 1000.
    unsigned effects;

    bool has(Effect effect) const { return (effects & effect) != 0; }
};

/// Launches with the banner showing.
void startWithAds(PlayedGame& game) {
    game.start({{"purchasednoads", 0}, {"gamescore", "1000"}});
    game.wait(0.7);
    game.press("adClose");
    // These give the doubling something to work on: 7 becomes the 14 per second and 30 the 60 that
    // expectGrant looks for in the labels.
    game.set({{"territorytotal", "7"}, {"earnedvalue", "30"}});
}

/// Takes the offer, and checks that it changes the keys that it should and no others.
void expectGrant(PlayedGame& game, const Grant& grant) {
    // Starts from all keys as they are, so that a key not changed below must keep its value.
    auto expected = game.keys();
    const auto doubled = [&](const std::string& key) {
        // Reads the game's present value, so the prediction has to be complete before the handler
        // runs.
        expected[key] = Amount(2 * Amount(game.string(key))).get_str();
    };
    // Expected of every offer, while the banner itself goes only with removesBanner.
    expected["purchasednoads"] = 1;
    expected["gamescore"] = grant.money;
    if (grant.has(Grant::holdsRaids)) expected["noFbiOnpurchase"] = 1;
    if (grant.has(Grant::givesLifetimeClicker)) expected["autoclickerlifeonce"] = expected["autoclickerlifeon"] = 1;
    if (grant.has(Grant::doublesFarm)) {
        for (const char* key : {"totalcapacity", "totalhrs", "earnedvalue"}) doubled(key);
    }
    if (grant.has(Grant::doublesIncome)) {
        doubled("territorytotal");
        for (int city = 0; city < 29; ++city) {
            doubled("territoriesBenifit" + std::to_string(city));
            doubled("doubleterritoriesBenifit" + std::to_string(city));
        }
    }
    if (grant.has(Grant::unlocksPackaging)) {
        expected["dontreset"] = 1;
        for (int level = 1; level <= 30; ++level) expected["currentlevel" + std::to_string(level)] = 1;
        for (int step = 0; step < 18; ++step) expected["tempCustBtn" + std::to_string(step)] = 1;
    }

    game.call(grant.handler);

    for (const auto& [key, value] : expected) EXPECT_EQ(game.get(key), value) << key;
    // With the expected keys compared above, equal sizes mean that the offer added no key beyond
    // them.
    EXPECT_EQ(game.keys().size(), expected.size());
    EXPECT_THAT(game.shownOf("commonThanksPopupLables"), ElementsAre(grant.thanks));
    // Comparing with == tests both directions: the label must show the doubled sum with the effect
    // and must not without it.
    EXPECT_EQ(game.text("territoryLabel") == "=W 14 / Sec", grant.has(Grant::doublesIncome));
    EXPECT_EQ(game.text("farmTotalCapacity") == "=W 60 / 200", grant.has(Grant::doublesFarm));
    EXPECT_EQ(game.shown("autoclickerPopUp"), grant.has(Grant::offersClickerRun));
    EXPECT_EQ(game.shown("ClaimGift"), grant.has(Grant::unlocksPackaging));
    EXPECT_EQ(game.shown("adBanner"), !grant.has(Grant::removesBanner));
    EXPECT_EQ(game.shown("store"), grant.has(Grant::leavesStoreOpen));
}

TEST(StoreOffers, EachGrantsItsOwnAndSwitchesAdvertisementsOff) {
    using enum Grant::Effect;
    // For a money pack, the sum is the 1000 from startWithAds plus the first band's amount, so
    // cashBoostClick ends at 1000 + 2000000. doubleBalanceClick turns the 1000 into 2000.
    const Grant grants[] = {
        {"cashBoostClick", 0, 0, "2001000", holdsRaids | leavesStoreOpen},
        {"extraBoostClick", 1, 1, "6001000", holdsRaids | leavesStoreOpen},
        {"crazyBoostClick", 2, 2, "1000001000", holdsRaids | leavesStoreOpen},
        {"superCrazyBoostClick", 3, 3, "10000001000", holdsRaids | leavesStoreOpen},
        {"unlockAllAccessoriesClick", 4, 9, "1000", unlocksPackaging},
        {"autoClickerClick", 5, 4, "1000", offersClickerRun},
        {"doubleBalanceClick", 6, 5, "2000", holdsRaids | leavesStoreOpen},
        {"doubleMoneyPerSecondClick", 7, 6, "1000", doublesIncome | holdsRaids | leavesStoreOpen},
        {"removeAdsClick", 8, 10, "1000", removesBanner | leavesStoreOpen},
        {"autoclickerlifeClick", 11, 8, "1000", givesLifetimeClicker},
        {"doublefarmproductionbrinewellworksClick", 12, 7, "1000", doublesFarm | holdsRaids | leavesStoreOpen},
    };
    for (const Grant& grant : grants) {
        SCOPED_TRACE(grant.handler);
        // Each row gets a new game, since an offer taken earlier could hide what this one does.
        PlayedGame game;
        startWithAds(game);
        game.press("StoreClick");
        EXPECT_TRUE(game.canPress(grant.handler));
        expectGrant(game, grant);
        EXPECT_TRUE(game.look(element("storeTransperntBox", grant.place)).active);
    }
}

TEST(DealOffers, EachGrantsItsOwnAndSwitchesAdvertisementsOff) {
    using enum Grant::Effect;
    const Grant grants[] = {
        {"Deal1Click", 0, 11, "6001000", removesBanner | holdsRaids | offersClickerRun},
        {"Deal2Click", 1, 12, "2001000", removesBanner | givesLifetimeClicker},
        {"starterPackNoAutoClickerClick", 2, 16, "6001000", removesBanner | holdsRaids},
        {"bestDealNoAutoClickerClick", 3, 17, "1000001000", removesBanner | holdsRaids | doublesIncome | doublesFarm},
    };
    for (const Grant& grant : grants) {
        SCOPED_TRACE(grant.handler);
        PlayedGame game;
        startWithAds(game);
        game.call("specialDealPopupClick");
        expectGrant(game, grant);
        EXPECT_THAT(game.shownOf("specialDealPopUpLabel"), ElementsAre(grant.place));
        EXPECT_FALSE(game.shown("specialDealPopup"));
    }
}

TEST_F(Offers, UnlockingAllPackagingLeadsToTheWardrobeWithEveryItemTaken) {
    start();
    pressAll({"StoreClick", "unlockAllAccessoriesClick", "commonThanksPopupClick"});
    EXPECT_EQ(text("claimgiftLabel"), "Unlocked All Accessories");
    pressAll({"ClaimRewardClick", "CustomizeScrollAllClick"});
    for (int row = 4; row < 40; ++row) EXPECT_EQ(text(element("customAllPriceLabel", row)), "Equip") << row;
}

} // namespace
