/*
 * Runs the real game without a window, on a clock that moves only when frames are played or time
 * away is added. Clicks are posted as input at a place on the canvas and then played through
 * frames, so they meet the same hit test as a finger. The app exists only between launch and quit
 * or kill; before and after that, keys are read and written in the save itself. A save in memory
 * lives as long as the Playtest, while a save file is held open only as long as the game runs.
 */
#include "playtest/playtest.h"

#include "engine/scroll_list.h"
#include "platform/screenshot.h"
#include "scene/scene.h"

#include <set>

namespace playtest {
namespace {

using engine::Input;
using engine::Timestamp;

constexpr Timestamp firstMoment{std::chrono::sys_days{std::chrono::year{2025} / 1 / 1}};

bool uncovered(engine::Button& button) {
    // The hit test at the button's origin must give the button itself; anything lying over that
    // point makes it unreachable.
    return button.stage().root().hit(button.toCanvas().origin) == &button;
}

/// Scrolls its list to it, if it takes that.
bool bringWithinReach(engine::Button& button) {
    if (uncovered(button)) return true;
    auto* list = button.enclosing<engine::ScrollList>();
    if (!list) return false;
    list->centreOn(button);
    return uncovered(button);
}

/// Leaves its list where it was.
bool reachable(engine::Button& button) {
    if (!button.visible()) return false;
    auto* list = button.enclosing<engine::ScrollList>();
    // The offset is put back below, so that merely asking what can be pressed does not scroll the
    // player's lists.
    const float offset = list ? list->offset() : 0;
    const bool reached = bringWithinReach(button);
    if (list) list->scrollTo(offset);
    return reached;
}

} // namespace

engine::Vec2 pixelOf(const engine::Node& node, engine::Vec2 point) {
    const engine::Vec2 screen = node.stage().screenSize();
    // The canvas has its origin in the middle and y pointing up, pixels start at the top left with
    // y pointing down. Scale follows the height alone: on 1080x1920 the canvas origin lands on
    // (540, 960), and a point half a canvas height above it on y = 0.
    return screen * 0.5F +
           node.toCanvas().apply(point) * engine::Vec2{1, -1} * (screen.y / engine::Stage::canvasHeight);
}

Playtest::Playtest(Options options) : options_(std::move(options)) {
    if (!options_.save) save_.emplace();
}

template <class Action> auto Playtest::withSave(Action action) {
    if (save_) return action(*save_);
    // No game holds the file open now, so it is opened just for this action and closed again on
    // return.
    platform::SqliteSave file(*options_.save);
    return action(file);
}

app::App& Playtest::app() {
    if (!app_) throw std::runtime_error("the game is not running");
    return *app_;
}

Timestamp Playtest::now() const {
    // Divides the total of frames rather than adding up a rounded frame length, so rounding does
    // not pile up over a long run.
    return firstMoment + timeAway_ + Timestamp::duration(std::chrono::seconds(frames_)) / engine::framesPerSecond;
}

void Playtest::launch() {
    if (app_) throw std::runtime_error("the game is already running");
    try {
        if (!save_) save_.emplace(*options_.save);
        // Each launch has a seed of its own, or every raid after a relaunch would draw the same card.
        app_.emplace(app::Surroundings{*save_, phone_, phone_, log_, options_.settings, options_.screen,
                                       options_.seed + launches_++},
                     now());
    } catch (...) {
        // A failed launch must let go of the file, as if it had never been opened. A save in
        // memory stays, since it has no other copy.
        if (options_.save) save_.reset();
        throw;
    }
    if (options_.drawn) options_.drawn(app_->stage());
    // These pointers belong to this launch's stage. Whoever uses them calls app() first, which
    // throws when no game runs and so keeps stale ones from being followed.
    buttons_ = app_->stage().buttons();
    app_->scene().ads().setAvailable(adsAvailable_);
    app_->scene().sharing().listener = [this](const std::string& text) { phone_.outbox.push_back(text); };
}

void Playtest::quit() {
    const bool saved = app().quit();
    // The game is torn down before the failure is reported, so even then it is no longer running
    // and can be launched again.
    kill();
    if (!saved) throw std::runtime_error("the last progress could not be saved");
}

void Playtest::kill() {
    // Called only for its exception when no game is running.
    app();
    // The app works on the save, so it has to go first.
    app_.reset();
    phone_.stopMusic();
    if (options_.save) save_.reset();
}

void Playtest::frame() {
    ++frames_;
    app_->frame(now());
    if (options_.drawn) options_.drawn(app_->stage());
    closeIfAsked();
}

void Playtest::closeIfAsked() {
    if (app_->wantsToQuit()) quit();
}

void Playtest::wait(double seconds) {
    app();
    // A frame may end the game, so the loop also stops when the app is gone.
    for (std::int64_t left = engine::toFrames(engine::Seconds(seconds)); left > 0 && app_; --left) frame();
}

void Playtest::away(double seconds) {
    if (app_) app_->pause(now());
    // The game is paused at the old time and resumed at the new one, so it sees the whole gap at
    // once and no frames in between. Without a running game only the clock moves, and the next
    // launch finds the time gone.
    timeAway_ += std::chrono::round<Timestamp::duration>(engine::Seconds(seconds));
    if (app_) app_->resume(now());
}

void Playtest::focus() {
    app().focus(now());
}

void Playtest::click(engine::Vec2 point) {
    // Press and release get a frame each, so a click costs two frames of game time.
    for (const auto kind : {Input::Event::Kind::Down, Input::Event::Kind::Up}) {
        app().stage().input().post({kind, point});
        frame();
    }
}

void Playtest::tap() {
    click(object("WeedPacket").toCanvas().origin);
}

void Playtest::tap(engine::Vec2 pixel) {
    click(app().stage().toCanvas(pixel));
}

engine::Button* Playtest::findButton(std::string_view handler) {
    app();
    const auto found = std::ranges::find_if(
        buttons_, [handler](engine::Button* button) { return button->handler() == handler && reachable(*button); });
    return found == buttons_.end() ? nullptr : *found;
}

void Playtest::press(std::string_view handler) {
    engine::Button* button = findButton(handler);
    if (!button) throw std::runtime_error("no reachable button is bound to " + std::string(handler));
    // findButton has put the list back where it was, so the button must be scrolled into reach
    // again before the click.
    bringWithinReach(*button);
    app().stage().input().endRun();
    click(button->toCanvas().origin);
    // The click may have closed the game.
    if (app_) app_->stage().input().endRun();
}

bool Playtest::canPress(std::string_view handler) {
    return findButton(handler) != nullptr;
}

std::vector<std::string> Playtest::buttons() {
    app();
    // The set drops handlers bound to several buttons and sorts the rest, so a random pick by
    // index does not depend on the order in the scene.
    std::set<std::string> handlers;
    for (engine::Button* button : buttons_) {
        if (reachable(*button)) handlers.insert(button->handler());
    }
    return {handlers.begin(), handlers.end()};
}

void Playtest::back() {
    app().stage().input().post({Input::Event::Kind::Back});
    frame();
}

void Playtest::call(std::string_view handler) {
    // Goes straight to the handler, with no button, no check of reach and no frame played.
    app().call(handler);
    closeIfAsked();
}

std::optional<engine::SavedValue> Playtest::get(std::string_view key) {
    if (app_) return app_->prefs().find(key);
    const engine::SavedValues all = keys();
    const auto found = all.find(key);
    if (found == all.end()) return {};
    return found->second;
}

engine::SavedValues Playtest::keys() {
    if (app_) return app_->prefs().all();
    return withSave([](engine::SaveStore& save) { return save.load(); });
}

void Playtest::set(const std::string& key, const std::optional<engine::SavedValue>& value) {
    if (app_) {
        app_->prefs().put(key, value);
    } else {
        withSave([&](engine::SaveStore& save) { save.commit({false, {{key, value}}}); });
    }
}

void Playtest::setAds(bool available) {
    // Remembered here as well, because each launch builds a new scene that has to be told again.
    adsAvailable_ = available;
    if (app_) app_->scene().ads().setAvailable(available);
}

engine::Node& Playtest::object(const std::string& name) {
    engine::Node* node = app().stage().directory().find(name);
    if (!node) throw std::runtime_error("no scene object is named " + name);
    return *node;
}

Look Playtest::look(const std::string& name) {
    const engine::Node& node = object(name);
    Look seen{node.active(), node.visible(), node.position(), node.scale(), {}, {}};
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) seen.text = label->text();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) seen.sprite = sprite->pictureName();
    return seen;
}

std::vector<std::string> Playtest::outbox() {
    // Hands the texts over and leaves the outbox empty, so each shared text is reported once.
    return std::exchange(phone_.outbox, {});
}

void Playtest::shot(const std::filesystem::path& png) {
    platform::saveScreenshot(app().stage(), png);
}

} // namespace playtest
