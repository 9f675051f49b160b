#pragma once

#include "engine/amount.h"
#include "playtest/playtest.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

/// A game's keys, and how long after a playtest's first moment they were saved.
struct Save {
    engine::SavedValues keys;
    engine::Seconds age{};
};

/// Does only what someone with the game in their hands can do, and writes each act down as a line of a playtest script
/// before doing it. An act that cannot be done throws.
class Player {
public:
    /// Launches the game on that save.
    Player(std::ostream& script, const playtest::Options& options, const Save& save = {});

    void launch() { act("launch"); }
    void quit() { act("quit"); }
    void kill() { act("kill"); }
    void tap() { act("tap"); }
    void back() { act("back"); }
    void focus() { act("focus"); }
    void press(std::string_view handler);
    void wait(double seconds);
    void away(double seconds);
    void setOnline(bool online) { act(online ? "ads on" : "ads off"); }

    bool playing() const { return game_.running(); }
    bool canPress(std::string_view handler) { return game_.canPress(handler); }
    std::vector<std::string> buttons() { return game_.buttons(); }
    bool sees(const std::string& object) { return game_.look(object).visible; }

    /// An absent key reads as "0".
    std::string text(std::string_view key);
    std::int64_t number(std::string_view key) { return std::stoll(text(key)); }
    engine::Amount amount(std::string_view key) { return engine::Amount(text(key), 10); }
    engine::Amount money() { return amount("gamescore"); }
    Save save() { return {game_.keys(), game_.now() - firstMoment_}; }

private:
    void act(const std::string& command);

    std::ostream& script_;
    playtest::Playtest game_;
    engine::Timestamp firstMoment_ = game_.now();
};
