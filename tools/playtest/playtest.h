#pragma once

#include "app/app.h"
#include "engine/button.h"
#include "platform/console_log.h"
#include "platform/sqlite_save.h"
#include "playtest/virtual_phone.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct Options {
    /// Without one the save is in memory, and outlives a launch.
    std::optional<std::filesystem::path> save = {};
    engine::Settings settings = app::defaultSettings();
    std::uint32_t seed = 1;
    engine::Vec2 screen{1080, 1920};
    /// Called after every frame, the launch's first among them: where a window would draw.
    std::function<void(engine::Stage&)> drawn = {};
};

/// What can be seen of a scene object.
struct Look {
    bool active;
    bool visible;
    engine::Vec2 position;
    engine::Vec2 scale;
    std::optional<std::string> text;
    std::optional<std::string> sprite;
};

/// Where a point in a node's own units lies on the screen, counted from the top left corner.
engine::Vec2 pixelOf(const engine::Node& node, engine::Vec2 point = {});

/// Plays the real game with no display, on virtual time. Whatever cannot be done throws, with the reason.
class Playtest {
public:
    explicit Playtest(Options options = {});

    void launch();
    void quit();
    /// What was not committed is lost.
    void kill();
    bool running() const { return app_.has_value(); }

    void wait(double seconds);
    /// Moves the wall clock, forwards or back. A running game is paused meanwhile.
    void away(double seconds);
    void focus();

    /// Presses the middle of the packet, or whatever lies on top of it, for one frame and lets go for one.
    void tap();
    /// The same at a pixel, counted from the top left corner.
    void tap(engine::Vec2 pixel);
    /// The same on a button bound to the handler, first scrolled into view. It is never part of a run of taps.
    void press(std::string_view handler);
    void back();
    /// Whether `press` would find a button, and all handlers for which it would, sorted.
    bool canPress(std::string_view handler);
    std::vector<std::string> buttons();
    /// Runs a handler whatever is on screen. No time passes.
    void call(std::string_view handler);

    /// These work while the game is closed too.
    std::optional<engine::SavedValue> get(std::string_view key);
    engine::SavedValues keys();
    void set(const std::string& key, const std::optional<engine::SavedValue>& value);
    void setAds(bool available);

    engine::Node& object(const std::string& name);
    Look look(const std::string& name);
    /// The links opened and texts shared since the last call.
    std::vector<std::string> outbox();
    void shot(const std::filesystem::path& png);

    app::App& app();
    VirtualPhone& phone() { return phone_; }
    engine::Timestamp now() const;

private:
    /// Runs an action on the save of a closed game. A file is held only for that long.
    template <class Action> auto withSave(Action action);
    void frame();
    void closeIfAsked();
    void click(engine::Vec2 point);
    engine::Button* findButton(std::string_view handler);

    Options options_;
    VirtualPhone phone_;
    platform::ConsoleLog log_;
    std::optional<platform::SqliteSave> save_;
    std::optional<app::App> app_;
    std::vector<engine::Button*> buttons_;
    std::int64_t frames_ = 0;
    engine::Timestamp::duration timeAway_{};
    std::uint32_t launches_ = 0;
    bool adsAvailable_ = true;
};

} // namespace playtest
