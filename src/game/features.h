/*
 * Builds the game's features as members of one object and connects them to each other. Members are
 * constructed in the order they are declared, so a constructor can be handed only the features
 * above it. Where a call has to go the other way, a lambda captures the Features object and looks
 * up the later member when it runs. This ties the lambdas to the object's address, so it must be
 * built in place and never copied or moved. Destruction runs in reverse, so a feature outlives
 * those that were given a reference to it.
 */
#pragma once

#include "game/core/auto_clickers.h"
#include "game/core/countdowns.h"
#include "game/core/double_run.h"
#include "game/core/packet_tap.h"
#include "game/customisation/wardrobe.h"
#include "game/menus/leaderboard.h"
#include "game/menus/quit_dialog.h"
#include "game/menus/settings_page.h"
#include "game/menus/test_tools.h"
#include "game/missions/mission_claim.h"
#include "game/missions/tap_tasks.h"
#include "game/missions/task_skips.h"
#include "game/prestige/perks.h"
#include "game/store/magic_ball.h"
#include "game/store/offers.h"
#include "game/store/special_deal.h"

namespace game {

/// Every feature, each given the ones above it that it uses. Where one must set off a later one, it gets a callback.
struct Features {
    // Stays first, because the initialisers below read it. It is also the one member the creator
    // supplies; the others fall back on their own initialisers.
    const Context context;

    PanelGuard guard{context.stage.directory()};
    // The callback reaches store, panels and deal, which are built much later, so no constructor
    // in between may set it off.
    Wallet wallet{context, [this] { followMoney(); }};
    Income income{context};
    Effects effects{context};
    TintCycle tint{context};
    ClockBadge clockBadge{context};
    Countdowns countdowns{context, income};
    Ads ads{context};
    LevelReward levelReward{context, clockBadge, [this] { wardrobe.presentNewItems(); }};
    Levels levels{context, levelReward};
    PacketTap packetTap{context, {guard, wallet, income, effects, tint, levels}};
    AutoClickers autoClickers{context, {wallet, income, effects, tint, clockBadge}};
    DoubleRun doubleRun{context, wallet, income, clockBadge};

    MissionProgress missions{context.prefs};
    SkipPrices skipPrices{context};
    MissionBoard board{context, missions, skipPrices};
    MissionReveal reveal{context, missions, board};
    Tasks tasks{context, missions, reveal};
    TaskTracker tracker{context, missions, tasks};
    TapTasks tapTasks{context, missions, tasks};
    TaskSkips skips{context, {wallet, missions, skipPrices, board, tasks}};
    // Gets the single countdown cdt2 and not the whole set, as the special deal gets cdtr and the
    // video unlock cdt4.
    MissionClaim claim{context, {wallet, effects, countdowns.cdt2, missions, skipPrices, board, reveal, tracker}};
    MissionsStart missionsStart{context, missions, skipPrices, levelReward};

    Territories territories{context, {wallet, income, effects, tasks}};
    Operations operations{context, {wallet, income, effects, tasks}};
    UpgradePanels panels{context, {guard, ads, territories, operations, [this] { dealers.draw(); }}};
    Farm farm{context, {guard, wallet, income, levels, levelReward, ads, tasks, panels}};
    Dealers dealers{context, {wallet, income, effects, tasks}};

    Raids raids{context, wallet};

    PrestigeReset prestigeReset{context.prefs, wallet, income, levels,   territories,  dealers,
                                operations,    farm,   raids,  missions, missionsStart};
    Prestige prestige{context, guard, prestigeReset};
    Perks perks{context, {guard, income, territories, dealers, operations}};

    StoreWindow store{context, guard};
    Offers offers{context, {wallet, ads, autoClickers, territories, farm, raids, prestige, store}, [this] {
                      wardrobe.unlockAll();
                  }};
    SpecialDeal deal{context, guard, countdowns.cdtr};
    MagicBall magicBall{context, {wallet, income, ads, countdowns, tasks, store}};

    VideoUnlock videoUnlock{context, ads, countdowns.cdt4};
    Wardrobe wardrobe{context, {guard, levelReward, tasks, store, videoUnlock}};

    Leaderboard leaderboard{context, store};
    Tutorial tutorial{context};
    SettingsPage settings{context, store, tasks, tutorial};
    QuitDialog quitDialog{context, ads};
    TestTools testTools{context, raids};

    /// What a pack grants depends on the money, so the labels that announce one change with it.
    void followMoney() {
        // The income tick alone pays into the wallet once a second, so only what is on screen is
        // refreshed.
        if (store.showing()) store.refreshPackLabels();
        if (panels.showingDealers()) panels.refreshCashTile();
        if (deal.showing()) deal.CommonDeal();
    }
};

} // namespace game
