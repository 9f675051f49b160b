#pragma once

#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/settings.h"
#include "engine/stage.h"

#include <cstdint>
#include <memory>

namespace game {
class GameManager;
}
namespace scene {
class Scene;
}

namespace app {

/// All that a launch is given from outside: by the window, or by a playtest.
struct Surroundings {
    engine::SaveStore& save;
    engine::Device& device;
    engine::Audio& audio;
    engine::Log& log;
    engine::Settings settings;
    engine::Vec2 screenSize; ///< Pixels.
    std::uint32_t seed;
};

/// A longer gap between two frames means that the machine slept, and counts as time away.
inline constexpr std::chrono::seconds longestGap{5};

/// Every setting that the game knows, with the value it has when no file sets it.
engine::Settings defaultSettings();

/// One launch of the game: the save, the scene and the rules wired together. Destroying it commits nothing.
class App {
public:
    /// Runs up to and including the first frame. Throws engine::SaveError if the save cannot be used.
    App(const Surroundings& surroundings, engine::Timestamp now);
    ~App();

    /// One sixtieth of a second of game time. A jump of the wall clock since the last frame counts as time away.
    /// While more frames are due at once, waiting clicks are kept for them, and a press is committed with the last:
    /// nothing is drawn until then, and a commit to each click would leave a slow disk ever further behind.
    void frame(engine::Timestamp now, bool moreDue = false);
    /// No frames may run between a pause and its resume.
    void pause(engine::Timestamp now);
    void resume(engine::Timestamp now);
    /// Focus regained without a pause.
    void focus(engine::Timestamp now);
    /// Runs a button's handler between two frames, and commits as a press would.
    void call(std::string_view handler);
    /// Commits the save. Returns whether all progress is stored.
    bool quit();

    /// Whether the player has asked, inside the game, to leave it.
    bool wantsToQuit() const { return stage_.quitting(); }

    engine::Stage& stage() { return stage_; }
    engine::Prefs& prefs() { return prefs_; }
    scene::Scene& scene() { return *scene_; }
    game::GameManager& game() { return game_; }

private:
    bool commit();

    engine::Log& log_;
    engine::Settings settings_;
    engine::Prefs prefs_;
    engine::Stage stage_;
    std::unique_ptr<scene::Scene> scene_;
    game::GameManager& game_;
    int framesSinceCommit_ = 0;
    bool pressedSinceCommit_ = false;
    bool saving_ = true;
};

} // namespace app
