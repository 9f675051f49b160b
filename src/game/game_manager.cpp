/*
 * Drives the features through the life of the scene. The constructor applies the saved settings
 * and picks the opening screen, then start() prepares the save, draws labels and panels and sets
 * the repeating calls going. From then on frame() handles taps and what must follow them at once,
 * timerFun() pays the income each second, and OtherUpdate() polls the less urgent conditions every
 * 300 ms. All of them work on the same game_.
 */
#include "game/game_manager.h"

#include "game/core/display.h"
#include "game/save_setup.h"

namespace game {

GameManager::GameManager(Node& root, const Context& context) : Component(root), game_{context} {
    adaptToDevice(context);
    game_.settings.applyMusic();
    game_.tutorial.showFirstScreen();
    // The screen chosen above stays right after a wipe, since the wipe happens only while
    // didtutorialfinish is 0, the case in which the opening screen was shown.
    game_.tutorial.wipeIfAbandoned();
    runTimerSteps(game_);
    game_.prestige.markEarlierRestart();
    context.device.keepScreenAwake();
    game_.autoClickers.refreshSwitch();
    game_.missionsStart.refreshIcon();
}

void GameManager::enable() {
    // The share tile tests this hook before calling it, so between disable() and the next enable()
    // a press shares nothing.
    game_.settings.ScreenshotFinishedSaving = [this] { game_.settings.ScreenshotSaved(); };
}

void GameManager::disable() {
    game_.settings.ScreenshotFinishedSaving = nullptr;
}

void GameManager::start() {
    engine::Scheduler& scheduler = stage().scheduler();
    scheduler.every(1s, [this] { timerFun(); });
    scheduler.every(1s, [this] { game_.ads.BufferTime(); });
    scheduler.every(1s, [this] { game_.tracker.waittimeingame(); });
    scheduler.every(300ms, [this] { OtherUpdate(); });

    // Comes before the refreshes and drawing below, which show what is in the save.
    seedAndMigrate(game_);
    game_.wallet.refreshLabel();
    game_.levels.refreshLabel();
    game_.wardrobe.CustomizeCommonAll();
    game_.farm.refreshIcon();
    game_.ads.requestAtLaunch();
    game_.deal.countLaunch();
    game_.income.refreshLabels();
    // No toast is showing, but its close brings back a finished mission that was never claimed.
    game_.tasks.missionPopupClose(Tasks::toastTime);
    game_.raids.resume();

    // The tick keeps these up to date; the first frames should not be without them.
    game_.magicBall.refreshIcon();
    game_.dealers.refreshTitle();
    game_.perks.refreshMarkers();

    // What the panels are given as they open, they hold while closed too, so that it is rasterised ahead.
    game_.panels.drawAll();
    game_.store.refreshPackLabels();
    game_.perks.draw();
    game_.prestige.writeFigures();
    game_.board.writeMission();
    game_.skipPrices.refreshLabels();
    game_.magicBall.announceNext();
}

void GameManager::frame() {
    // The tap is handled first, so that passHandWhenDue() judges the money with this tap in it.
    if (game_.packetTap.frame()) {
        game_.tracker.restartIdleTime();
        game_.tutorial.passHandWhenDue();
        game_.tapTasks.countTap();
    }
    game_.levels.levelCalucation();
    game_.levels.refreshLabel();
    game_.autoClickers.frame();
    game_.effects.moneyfallfunction();
    game_.quitDialog.frame();
}

void GameManager::timerFun() {
    // The tick lasts one second, so the income per second is paid unscaled. Another interval in
    // start() would change the earnings.
    game_.wallet.earn(game_.income.perSecond());
    game_.levels.waittolevelupdate([this] { game_.store.checkBadge(); });
    game_.board.turnClockHand();
}

void GameManager::OtherUpdate() {
    game_.magicBall.refreshIcon();
    game_.farm.unlockWhenDue();
    game_.farm.showTutorialWhenDue();
    game_.levels.refreshLabel();
    game_.raids.triggerWhenDue();
    if (!game_.levelReward.showing()) game_.effects.moneyfallfunction();
    game_.dealers.refreshTitle();
    game_.perks.refreshMarkers();
    game_.doubleRun.startWhenOn();
    game_.missionsStart.commonUpdateMissions();
    game_.missionsStart.missioniconfunction();
}

} // namespace game
