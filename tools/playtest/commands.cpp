/*
 * Reads a script line by line, looks its first word up in a table and passes the rest of the line
 * to the command found there. A command either returns JSON or nothing, and signals failure by
 * throwing. runScript turns those three outcomes into one answer line each and goes on after an
 * error, so a later command meets whatever state the failed one left.
 */
#include "playtest/commands.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <istream>
#include <ostream>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;
using Answer = std::optional<Json>;

/// More than anyone waits for, and far less than the clocks hold.
constexpr double mostSeconds = 1e11;

std::string trimmed(const std::string& text) {
    constexpr const char* blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Splits at the first blank only, so blanks inside the rest survive: "set name "a b"" gives "set"
// and "name "a b"". The text must already be trimmed in front, or the first word comes out empty.
std::pair<std::string, std::string> firstWordAndRest(const std::string& text) {
    // Without a blank the search gives npos. Cut down to the size, it makes the whole text the
    // first word and the rest empty.
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), trimmed(text.substr(end))};
}

double number(const std::string& text, double least, double most, const std::string& what) {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Written so that a NaN, which from_chars accepts, fails both comparisons and is refused.
    const bool inRange = value >= least && value <= most;
    // The stop must be the end of the text, or "3s" would pass as 3.
    if (error != std::errc{} || stop != end || !inRange) throw std::runtime_error("not a usable " + what + ": " + text);
    return value;
}

// The caller sets the lower bound: wait passes 0, while away passes a negative one because its
// clock may go backwards.
double seconds(const std::string& text, double least) {
    return number(text, least, mostSeconds, "number of seconds");
}

Json toJson(const engine::SavedValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

/// By way of its shortest digits, so that 0.7 is not widened to 0.699999988.
Json toJson(engine::Vec2 vector) {
    Json pair = Json::array();
    for (const float number : {vector.x, vector.y}) {
        std::array<char, 32> digits{};
        pair.push_back(Json::parse(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr));
    }
    return pair;
}

Answer look(Playtest& game, const std::string& name) {
    const Look seen = game.look(name);
    Json answer{{"active", seen.active},
                {"visible", seen.visible},
                {"position", toJson(seen.position)},
                {"scale", toJson(seen.scale)}};
    // Text and sprite are left out, not null, when the object has none.
    if (seen.text) answer["text"] = *seen.text;
    if (seen.sprite) answer["sprite"] = *seen.sprite;
    return answer;
}

Answer get(Playtest& game, const std::string& key) {
    const auto value = game.get(key);
    // An absent key is answered with a JSON null, printed as "ok null". An empty Answer would
    // print a bare "ok", which means that the command has nothing to tell.
    return value ? toJson(*value) : Json(nullptr);
}

Answer keys(Playtest& game, const std::string& /*nothing*/) {
    Json all = Json::object();
    for (const auto& [key, value] : game.keys()) all[key] = toJson(value);
    return all;
}

void set(Playtest& game, const std::string& argument) {
    const auto [key, text] = firstWordAndRest(argument);
    // With exceptions off, text that is not JSON, or none at all, gives a discarded value. It
    // matches no branch below and ends in the error, as do true and 1.5.
    const Json value = Json::parse(text, nullptr, false);
    // JSON holds whole numbers without a sign as unsigned. One above the signed range turns
    // negative when read as signed: 9223372036854775808 would be stored as -9223372036854775808.
    const bool tooLarge = value.is_number_unsigned() && value.get<std::int64_t>() < 0;
    if (value.is_null()) {
        game.set(key, std::nullopt);
    } else if (value.is_string()) {
        game.set(key, value.get<std::string>());
    } else if (value.is_number_integer() && !tooLarge) {
        game.set(key, value.get<std::int64_t>());
    } else {
        throw std::runtime_error("set takes a key and a whole number, a string or null");
    }
}

Answer tap(Playtest& game, const std::string& pixel) {
    if (pixel.empty()) {
        game.tap();
    } else {
        const engine::Vec2 screen = game.app().stage().screenSize();
        const auto [x, y] = firstWordAndRest(pixel);
        // The pixel must lie on the screen, edges included. A missing Y arrives as empty text,
        // which number refuses.
        game.tap({static_cast<float>(number(x, 0, screen.x, "X")), static_cast<float>(number(y, 0, screen.y, "Y"))});
    }
    return std::nullopt;
}

void ads(Playtest& game, const std::string& state) {
    if (state != "on" && state != "off") throw std::runtime_error("ads takes on or off");
    game.setAds(state == "on");
}

struct Command {
    std::optional<bool> takesArgument; ///< None if it works with one and without.
    std::function<Answer(Playtest&, const std::string&)> run;
};

/// A command that answers with no more than "ok".
template <class Action> Command plain(Action action) {
    // Decided from the action's own signature: launch can be called with the game alone and so
    // takes no argument, while press cannot and so takes one. An overloaded method has no single
    // signature to ask, which is why tap is a function of its own in the table.
    constexpr bool takesArgument = !std::is_invocable_v<Action, Playtest&>;
    return {takesArgument, [action](Playtest& game, const std::string& argument) -> Answer {
                if constexpr (takesArgument) {
                    std::invoke(action, game, argument);
                } else {
                    std::invoke(action, game);
                }
                return std::nullopt;
            }};
}

Answer execute(Playtest& game, const std::string& line) {
    static const std::map<std::string, Command> commands{
        {"launch", plain(&Playtest::launch)},
        {"quit", plain(&Playtest::quit)},
        {"kill", plain(&Playtest::kill)},
        {"wait", plain([](Playtest& played, const std::string& time) { played.wait(seconds(time, 0)); })},
        {"away", plain([](Playtest& played, const std::string& time) { played.away(seconds(time, -mostSeconds)); })},
        {"focus", plain(&Playtest::focus)},
        {"tap", {std::nullopt, tap}},
        {"press", plain(&Playtest::press)},
        {"back", plain(&Playtest::back)},
        {"call", plain(&Playtest::call)},
        {"set", plain(set)},
        {"ads", plain(ads)},
        {"shot", plain(&Playtest::shot)},
        {"get", {true, get}},
        {"look", {true, look}},
        {"keys", {false, keys}},
        {"buttons", {false, [](Playtest& played, const std::string&) { return Json(played.buttons()); }}},
        {"outbox", {false, [](Playtest& played, const std::string&) { return Json(played.outbox()); }}},
    };

    const auto [word, argument] = firstWordAndRest(line);
    const auto found = commands.find(word);
    if (found == commands.end()) throw std::runtime_error("unknown command " + word);
    const Command& command = found->second;
    // Equality means a mismatch: a command that takes an argument (true) met none (true), or one
    // that takes none (false) met one (false). An empty optional equals neither, so tap passes
    // both ways.
    if (command.takesArgument == argument.empty()) {
        throw std::runtime_error(word + (argument.empty() ? " needs an argument" : " takes no argument"));
    }
    return command.run(game, argument);
}

} // namespace

bool runScript(Playtest& game, std::istream& script, std::ostream& answers) {
    bool faultless = true;
    for (std::string line; std::getline(script, line);) {
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            const Answer answer = execute(game, line);
            // Replaces bytes that are not valid UTF-8, since dump would otherwise throw on them
            // and turn a good answer into an error.
            answers << (answer ? "ok " + answer->dump(-1, ' ', false, Json::error_handler_t::replace) : "ok");
        } catch (const std::exception& error) {
            std::string reason = error.what();
            // A reason of several lines would break the rule of one answer line per command.
            std::ranges::replace(reason, '\n', ' ');
            answers << "error " << reason;
            faultless = false;
        }
        // Flushed each time, so that a program driving this through a pipe can read an answer
        // before it sends the next command.
        answers << std::endl;
    }
    return faultless;
}

} // namespace playtest
