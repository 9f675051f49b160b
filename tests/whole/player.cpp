/*
 * Turns each act of a player into one line of the playtest language, records it, and runs it
 * through the same runScript that replays a script. What is recorded is therefore exactly what was
 * done. Reading a key goes straight to the game and leaves no line behind.
 */
#include "whole/player.h"

#include "playtest/commands.h"

#include <fmt/core.h>

#include <sstream>

namespace {

std::string asJson(const engine::SavedValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? fmt::format("\"{}\"", *text) : std::to_string(std::get<std::int64_t>(value));
}

} // namespace

Player::Player(std::ostream& script, const playtest::Options& options, const Save& save)
    : script_(script), game_(options) {
    // runScript passes over this line because of its '#', so a replay must be given the same seed
    // and screen again.
    script_ << fmt::format("# playtest --seed {} --screen {:g}x{:g}\n", options.seed, options.screen.x,
                           options.screen.y);
    // The keys and the save's age go in before the launch, so the game starts on that save and
    // finds the time already gone by.
    for (const auto& [key, value] : save.keys) act(fmt::format("set {} {}", key, asJson(value)));
    away(save.age.count());
    launch();
}

void Player::press(std::string_view handler) {
    act(fmt::format("press {}", handler));
}

void Player::wait(double seconds) {
    act(fmt::format("wait {}", seconds));
}

void Player::away(double seconds) {
    act(fmt::format("away {}", seconds));
}

std::string Player::text(std::string_view key) {
    const engine::SavedValue value = game_.get(key).value_or(0);
    const auto* held = std::get_if<std::string>(&value);
    return held ? *held : asJson(value);
}

void Player::act(const std::string& command) {
    // Flushed, so that the script is whole even if this command is the program's last.
    script_ << command << std::endl;
    std::istringstream line(command);
    std::ostringstream answer;
    // runScript reports a failed command instead of throwing, so its answer is turned back into an
    // exception here.
    if (!runScript(game_, line, answer)) throw std::runtime_error(command + ": " + answer.str());
}
