/*
 * Runs the game on a private X server and drives it with xdotool. The constructor must learn the
 * display number first, since the game and xdotool both get it through env. A test then starts the
 * game, awaits its window and passes that id to click. savedText stands apart and looks into the
 * save itself.
 */
#include "support/desktop.h"

#include "platform/sqlite/database.h"

#include <fmt/core.h>

Desktop::Desktop() {
    // The server picks a free display, and prints its number once it is ready.
    if (!eventually([this] { return server_.output().ends_with('\n'); })) {
        // The server member is already built here, so this throw still destroys it and ends Xvfb.
        throw std::runtime_error("Xvfb did not start: " + server_.errors());
    }
    // stoi stops at the line end, so "99\n" gives DISPLAY=:99.
    display_ = fmt::format("DISPLAY=:{}", std::stoi(server_.output()));
}

// Leaks go unchecked, because the graphics driver has some of its own.
Process Desktop::startGame(const std::filesystem::path& save) const {
    return Process({"env", display_, "ASAN_OPTIONS=detect_leaks=0", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                    "XDG_CONFIG_HOME=" + (noSettings_ / "config").string(), GAME_PROGRAM, "--save", save, "--size",
                    fmt::format("{}x{}", windowSize.x, windowSize.y)});
}

std::string Desktop::awaitWindow() const {
    std::string window;
    const auto found = [&] {
        Process search = xdotool({"search", "--onlyvisible", "--name", "Leaf Mogul"});
        if (search.wait() != 0) return false;
        // Only the first id is taken if the search lists several, as stoul stops at the line end.
        window = std::to_string(std::stoul(search.output()));
        return true;
    };
    if (!eventually(found)) throw std::runtime_error("the game opened no window");
    return window;
}

Process Desktop::click(const std::string& window, const std::vector<Pixel>& pixels) const {
    // All clicks go into one xdotool command, which runs them in order.
    Process::Command command;
    for (const auto [x, y] : pixels) {
        command.insert(command.end(), {"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click",
                                       "--delay", "30", "1"});
    }
    return xdotool(command);
}

Process Desktop::xdotool(Process::Command command) const {
    command.insert(command.begin(), {"env", display_, "xdotool"});
    return Process(command);
}

std::string savedText(const std::filesystem::path& save, const std::string& key) {
    platform::Database database(save);
    platform::Statement value = database.prepare("SELECT value FROM prefs WHERE key = ?1");
    return value.bindText(1, key).step() ? value.text(0) : "";
}
