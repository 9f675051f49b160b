/*
 * Drives one launch frame by frame and decides when its progress is written. Presses, pauses,
 * handler calls, quitting and a count of frames lead to the same commit, which also shows or hides
 * the scene's warning about a failing save. A sleep of the machine is measured from the stage's
 * last time, so it must be dealt with before the next frame moves that on.
 */
#include "app/app.h"

#include "game/game_manager.h"
#include "game/menus/links.h"
#include "scene/scene.h"

namespace app {
namespace {

// The absolute value makes a clock set back count too: 6 seconds either way is a sleep, exactly 5
// is not.
bool slept(engine::Timestamp lastFrame, engine::Timestamp now) {
    return std::chrono::abs(now - lastFrame) > longestGap;
}

} // namespace

engine::Settings defaultSettings() {
    engine::Settings settings;
    for (const char* unit : {game::Ads::bannerUnit, game::Ads::interstitialUnit, game::Ads::rewardedUnit}) {
        settings.ads[unit] = {};
    }
    for (const char* link : {game::links::storePage, game::links::feedback, game::links::social}) {
        settings.links[link] = {};
    }
    for (const char* link : game::links::otherGames) settings.links[link] = {};
    return settings;
}

// Members are built in the order the class declares them, and the game's context needs the stage,
// prefs and scene ready.
App::App(const Surroundings& surroundings, engine::Timestamp now)
    : log_(surroundings.log), settings_(surroundings.settings), prefs_(surroundings.save),
      stage_(surroundings.screenSize, surroundings.seed, now),
      scene_(
          std::make_unique<scene::Scene>(stage_, prefs_, surroundings.device, surroundings.audio, settings_.testMode)),
      game_(stage_.root().attach<game::GameManager>(game::Context{stage_, prefs_, surroundings.device,
                                                                  surroundings.audio, log_, scene_->ads(),
                                                                  scene_->sharing(), scene_->links(), settings_})) {
    stage_.launch();
    commit();
}

App::~App() = default;

void App::frame(engine::Timestamp now, bool moreDue) {
    if (slept(stage_.now(), now)) focus(now);
    stage_.frame(now);

    engine::Input& input = stage_.input();
    if (!moreDue) input.dropSurplus();
    if (input.pressBegan() || input.pressEnded() || input.backPressed()) pressedSinceCommit_ = true;
    // With three frames due, a press in the first is committed in the third. The count can commit
    // by itself, even while more frames are due.
    if ((pressedSinceCommit_ && !moreDue) || ++framesSinceCommit_ >= engine::framesPerSecond) commit();
}

void App::pause(engine::Timestamp now) {
    stage_.pause(now);
    commit();
}

void App::resume(engine::Timestamp now) {
    stage_.focus(now);
}

void App::focus(engine::Timestamp now) {
    // A machine that wakes up may report the focus before the next frame has seen the jump.
    if (slept(stage_.now(), now)) pause(stage_.now());
    stage_.focus(now);
}

void App::call(std::string_view handler) {
    stage_.call(handler);
    commit();
}

bool App::quit() {
    return commit();
}

bool App::commit() {
    // Reset before the attempt, so after a failure the next try waits for a press or a full count
    // and does not come with every frame.
    framesSinceCommit_ = 0;
    pressedSinceCommit_ = false;
    try {
        prefs_.commit();
        saving_ = true;
        scene_->saveWarning().hide();
    } catch (const engine::SaveError& error) {
        // The changes stay marked, so the next commit tries again.
        if (saving_) log_.write(engine::Log::Level::Error, error.what());
        // Cleared after the test above, so a run of failures is logged once until a commit
        // succeeds again.
        saving_ = false;
        scene_->saveWarning().show(error.cause());
    }
    return saving_;
}

} // namespace app
