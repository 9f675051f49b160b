#pragma once

#include "support/process.h"
#include "support/scratch_folder.h"

#include <filesystem>
#include <string>
#include <vector>

/// An X server of its own, on which the real program runs and is clicked.
class Desktop {
public:
    /// Counted from the window's top left corner.
    struct Pixel {
        int x;
        int y;
    };

    static constexpr Pixel windowSize{360, 640};

    Desktop();

    Process startGame(const std::filesystem::path& save) const;
    /// Waits for the game's window, and gives its id. Throws if none comes.
    std::string awaitWindow() const;
    /// Clicks each in turn, and goes on doing so while the caller does something else.
    Process click(const std::string& window, const std::vector<Pixel>& pixels) const;
    Process xdotool(Process::Command command) const;

private:
    ScratchFolder noSettings_;
    Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-nolisten", "tcp", "-noreset"}};
    std::string display_;
};

/// Reads a key from the save of a game that may be running. It is empty if absent.
std::string savedText(const std::filesystem::path& save, const std::string& key);
